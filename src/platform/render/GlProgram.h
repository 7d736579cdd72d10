/*
 * Owns one GL program and sets its uniforms by name, each Set going through Uniform for the
 * location. The glUniform calls write to the program in use, so Use comes before Set.
 */
#pragma once
#include <epoxy/gl.h>
#include <string>
#include <unordered_map>

#include "platform/engine/Math.h"

namespace wopple {

// A linked GLSL 3.30 program with its uniform locations looked up once.
class GlProgram {
 public:
  // Throws std::runtime_error with the compiler's log on failure.
  GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  // A copy would hold the same id, and both destructors would delete it.
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(id_); }
  // Returns -1 for a name the linked program has no active uniform for.
  GLint Uniform(const char* name);
  void Set(const char* name, int v) { glUniform1i(Uniform(name), v); }
  void Set(const char* name, float v) { glUniform1f(Uniform(name), v); }
  void Set(const char* name, const Vec2& v) { glUniform2f(Uniform(name), v.x, v.y); }
  void Set(const char* name, const Vec3& v) { glUniform3f(Uniform(name), v.x, v.y, v.z); }
  void Set(const char* name, const Vec4& v) { glUniform4f(Uniform(name), v.x, v.y, v.z, v.w); }
  void Set(const char* name, const Color& c) { glUniform4f(Uniform(name), c.r, c.g, c.b, c.a); }
  // GL_FALSE because glm stores matrices by column, as GL reads them.
  void Set(const char* name, const Mat4& m) { glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, &m[0][0]); }
  void Set(const char* name, const glm::mat3& m) { glUniformMatrix3fv(Uniform(name), 1, GL_FALSE, &m[0][0]); }

 private:
  GLuint id_ = 0;
  std::string name_;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace wopple
