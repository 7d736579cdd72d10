/*
 * Keeps the GL side of meshes and textures and draws from it. Meshes and textures are cached by
 * the address of their source object, made on first request and reused after. Two further buffers
 * are refilled as drawing goes on: one with per-instance matrices, shared by every mesh's vertex
 * array, and one with loose triangles. Callers bind the program and textures themselves; the draw
 * functions bind only buffers and vertex arrays. Collect drops textures whose source is gone,
 * while meshes stay until the destructor.
 */
#include "platform/render/GlResources.h"

#include <algorithm>
#include <cstddef>

#include "platform/render/GlObjects.h"

namespace wopple {

GlResources::GlResources() {
  const uint8_t white[4] = {255, 255, 255, 255};
  white_ = Upload(1, 1, white, true);
  // Made before any mesh, since Mesh records this buffer in each vertex array it sets up.
  instanceVbo_ = gl::NewBuffer();
  streamVao_ = gl::NewVertexArray();
  streamVbo_ = gl::NewBuffer();
  glBindVertexArray(streamVao_);
  glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
  const auto stride = static_cast<GLsizei>(sizeof(StreamVertex));
  glEnableVertexAttribArray(0);
  // The pointer call stores the buffer bound at this moment in the vertex array, so later fills
  // replace the buffer's contents under the same id and need not set the attributes again.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(StreamVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(StreamVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(StreamVertex, color)));
  glBindVertexArray(0);
}

GlResources::~GlResources() {
  for (auto& [data, m] : meshes_) {
    gl::DeleteVertexArray(m.vao);
    gl::DeleteBuffer(m.vbo);
    gl::DeleteBuffer(m.ebo);
  }
  for (auto& [key, t] : textures_) gl::DeleteTexture(t.id);
  gl::DeleteTexture(white_);
  gl::DeleteVertexArray(streamVao_);
  gl::DeleteBuffer(streamVbo_);
  gl::DeleteBuffer(instanceVbo_);
}

// Leaves the new texture bound to the active texture unit, replacing what was bound there.
GLuint GlResources::Upload(int width, int height, const uint8_t* rgba, bool repeat) {
  const GLuint id = gl::NewTexture();
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  gl::CountUpload();
  // Only level 0 is uploaded, and GL's default minifying filter wants mipmaps: without this line
  // the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return id;
}

// The key is the address of `data`, and its contents are not compared: it must stay alive and
// unchanged while its mesh is in use. The returned reference survives later insertions, as
// unordered_map does not move its elements.
const GlMesh& GlResources::Mesh(const MeshData& data) {
  auto [it, added] = meshes_.try_emplace(&data);
  GlMesh& m = it->second;
  if (!added) return m;
  std::vector<float> interleaved;
  interleaved.reserve(data.positions.size() * 8);
  for (size_t i = 0; i < data.positions.size(); ++i) {
    // Normals and uvs are read by the position's index, so both need at least as many entries as
    // positions.
    const Vec3 &p = data.positions[i], &n = data.normals[i];
    const Vec2& uv = data.uvs[i];
    interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
  }
  m.vao = gl::NewVertexArray();
  m.vbo = gl::NewBuffer();
  m.ebo = gl::NewBuffer();
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
               GL_STATIC_DRAW);
  // The vertex array remembers the index buffer, so this has to happen while it is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  // Locations 3-6: the model matrix's columns; 7-9: the normal matrix's, one set per instance.
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  const auto instanceStride = static_cast<GLsizei>(sizeof(MeshInstance));
  for (GLuint i = 0; i < 7; ++i) {
    // For example i = 1 is the model's second column, 16 bytes in, at location 4; i = 5 is the
    // normal matrix's second column, 12 bytes into it, at location 8.
    const size_t offset = i < 4 ? offsetof(MeshInstance, model) + i * sizeof(Vec4)
                                : offsetof(MeshInstance, normalMatrix) + (i - 4) * sizeof(Vec3);
    glEnableVertexAttribArray(3 + i);
    glVertexAttribPointer(3 + i, i < 4 ? 4 : 3, GL_FLOAT, GL_FALSE, instanceStride, reinterpret_cast<void*>(offset));
    // Advances once per instance instead of once per vertex.
    glVertexAttribDivisor(3 + i, 1);
  }
  glBindVertexArray(0);
  m.indexCount = static_cast<GLsizei>(data.indices.size());
  m.centre = (data.boundsMin + data.boundsMax) * 0.5f;
  // Half the box's diagonal, so the sphere encloses the whole box: a cube of side 1 gives about
  // 0.87.
  m.radius = glm::length(data.boundsMax - data.boundsMin) * 0.5f;
  m.flatFaces = true;
  for (size_t i = 0; i + 2 < data.indices.size() && m.flatFaces; i += 3) {
    const Vec3& n = data.normals[data.indices[i]];
    m.flatFaces = n == data.normals[data.indices[i + 1]] && n == data.normals[data.indices[i + 2]];
  }
  return m;
}

GLuint GlResources::TextureOf(const std::shared_ptr<Texture>& texture) {
  if (!texture || texture->width <= 0 || texture->height <= 0) return white_;
  CachedTexture& c = textures_[texture.get()];
  // The weak pointer tells a live source from a new Texture at the same address; DeleteTexture
  // sets the id to 0, which leads into the upload below.
  if (c.id && (c.source.lock() != texture || c.version != texture->version)) {
    gl::DeleteTexture(c.id);  // the pixels changed, or a new Texture took the old one's address
  }
  if (!c.id) {
    std::string error;  // an SVG texture's pixels are made for the upload and let go after it
    // On failure the id stays 0, so the next call tries again, and the caller draws white
    // meanwhile.
    if (!texture->EnsurePixels(error)) return white_;
    c.id = Upload(texture->width, texture->height, texture->rgba.data(), texture->repeat);
    // Held weakly, so the cache does not keep a Texture alive and Collect can see it go.
    c.source = texture;
    c.version = texture->version;
    texture->ReleasePixels();
  }
  return c.id;
}

void GlResources::DrawInstances(const GlMesh& mesh, const MeshInstance* instances, size_t count) {
  if (count == 0) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  const size_t bytes = count * sizeof(MeshInstance);
  // Grows to at least double, so slowly rising counts seldom resize it: at 100 bytes an instance,
  // going from 10 to 11 takes it from 1000 to 2000 bytes.
  if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances);
  glBindVertexArray(mesh.vao);
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
  gl::CountDraw();
  glBindVertexArray(0);
}

void GlResources::DrawStream(const std::vector<StreamVertex>& vertices) {
  FillStream(vertices);
  DrawStreamPart(0, vertices.size());
}

// Replaces the previous fill, so the parts of one fill must be drawn before the next. An empty
// list leaves the old contents in place.
void GlResources::FillStream(const std::vector<StreamVertex>& vertices) {
  if (vertices.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
  const size_t bytes = vertices.size() * sizeof(StreamVertex);
  if (bytes > streamCapacity_) streamCapacity_ = std::max(bytes, streamCapacity_ * 2);
  // Fresh storage every fill, so the driver need not wait for earlier draws still reading it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(streamCapacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
}

// Counts vertices, not bytes, and three make a triangle, so a run should start and end on a
// multiple of three.
void GlResources::DrawStreamPart(size_t first, size_t count) {
  if (count == 0) return;
  glBindVertexArray(streamVao_);
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
  gl::CountDraw();
  glBindVertexArray(0);
}

void GlResources::Collect() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.source.expired()) {
      gl::DeleteTexture(it->second.id);
      // erase gives the next entry, so the loop steps forward only when nothing was removed.
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace wopple
