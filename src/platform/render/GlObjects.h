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

GLuint NewTexture();
GLuint NewBuffer();
GLuint NewVertexArray();
// Each deletes the object (nothing for 0) and sets `id` to 0.
void DeleteTexture(GLuint& id);
void DeleteBuffer(GLuint& id);
void DeleteVertexArray(GLuint& id);

// Draw calls and texture uploads (whole images or parts) made since the program started, counted
// where they are made, so a report can give them per frame.
struct Work {
  int64_t drawCalls = 0;
  int64_t textureUploads = 0;
};
const Work& Done();
void CountDrawCall();
void CountTextureUpload();

}  // namespace wopple::gl
