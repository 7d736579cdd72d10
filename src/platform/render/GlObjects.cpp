/*
 * Wraps making and deleting GL objects so that process-wide counts keep step with them, and keeps
 * running totals of drawing work; the counters are plain integers without a lock.
 */
#include "platform/render/GlObjects.h"

namespace wopple::gl {

namespace {
LiveObjects live;
Work work;
}  // namespace

const LiveObjects& Live() { return live; }
const Work& Done() { return work; }
void CountDrawCall() { ++work.drawCalls; }
void CountTextureUpload() { ++work.textureUploads; }

GLuint NewTexture() {
  GLuint id = 0;
  glGenTextures(1, &id);
  ++live.textures;
  return id;
}

GLuint NewBuffer() {
  GLuint id = 0;
  glGenBuffers(1, &id);
  ++live.buffers;
  return id;
}

GLuint NewVertexArray() {
  GLuint id = 0;
  glGenVertexArrays(1, &id);
  ++live.vertexArrays;
  return id;
}

// Zeroing the caller's id makes a second call do nothing, so an object is not counted off twice.
void DeleteTexture(GLuint& id) {
  if (!id) return;
  glDeleteTextures(1, &id);
  --live.textures;
  id = 0;
}

void DeleteBuffer(GLuint& id) {
  if (!id) return;
  glDeleteBuffers(1, &id);
  --live.buffers;
  id = 0;
}

void DeleteVertexArray(GLuint& id) {
  if (!id) return;
  glDeleteVertexArrays(1, &id);
  --live.vertexArrays;
  id = 0;
}

}  // namespace wopple::gl
