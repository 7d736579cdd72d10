#pragma once
#include <cstdint>
#include <epoxy/gl.h>

namespace wopple::gl {

// GL textures, buffers and vertex arrays alive in the process. Every one the renderer makes
// goes through the functions below, so a test that plays many runs can see that what a run or
// a panel draws is given back.
struct LiveObjects {
  int64_t textures = 0;
  int64_t buffers = 0;
  int64_t vertexArrays = 0;
};
const LiveObjects& Live();

// Draw calls and texture uploads (whole images or parts of one) since the process began, so a
// test or a benchmark can count what one frame cost.
struct Counters {
  uint64_t drawCalls = 0;
  uint64_t textureUploads = 0;
};
const Counters& Counted();
void CountDraw();
void CountUpload();

GLuint NewTexture();
GLuint NewBuffer();
GLuint NewVertexArray();
// Each deletes the object (nothing for 0) and sets `id` to 0.
void DeleteTexture(GLuint& id);
void DeleteBuffer(GLuint& id);
void DeleteVertexArray(GLuint& id);

}  // namespace wopple::gl
