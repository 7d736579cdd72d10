// wopple_floor [--offscreen] [--window WxH] [--seconds S]: opens the game's window (or offscreen
// surface) with its GL 3.3 context and draws a full-screen wall and one lit, turning cube for S
// seconds (default 5). What it holds at its peak is the floor that SDL, Mesa and LLVM cost any
// program drawing this way; the game's own memory is its peak above this one.
#include <epoxy/gl.h>
#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>

#include "platform/window/GameWindow.h"
#include "platform/window/Presentation.h"  // PresentationError

namespace {

// Locations 0 and 1 must match the attribute pointers set in main. The plain mat3 of the model is
// enough to turn the normals because Place scales evenly on all axes; the leftover length is
// normalised away in the fragment shader.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 model;
uniform mat4 viewProjection;
out vec3 worldNormal;
void main() {
  worldNormal = mat3(model) * normal;
  gl_Position = viewProjection * model * vec4(position, 1.0);
})";

// Brightness runs from 0.3 for faces turned away from the light to 1.0 for one facing it squarely,
// so no side goes black.
const char* kFragment = R"(#version 330 core
in vec3 worldNormal;
uniform vec3 colour;
out vec4 fragColour;
void main() {
  float light = max(dot(normalize(worldNormal), normalize(vec3(0.4, 0.8, 0.5))), 0.0);
  fragColour = vec4(colour * (0.3 + 0.7 * light), 1.0);
})";

GLuint Compile(GLenum kind, const char* source) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  return s;
}

// Column-major 4x4 matrices, enough for a turning cube in front of a wall.
struct Mat {
  // Column c, row r sits at m[c * 4 + r], so a translation fills m[12] to m[14]. This is the order
  // GL reads, hence GL_FALSE for transpose at the uploads.
  float m[16];
};
// fovy is in radians and the view looks down -z. The -1 in m[11] makes w the distance ahead; after
// the divide, z = -near lands on -1 and z = -far on 1.
Mat Perspective(float fovy, float aspect, float near, float far) {
  const float f = 1.0f / std::tan(fovy / 2);
  Mat r{};
  r.m[0] = f / aspect;
  r.m[5] = f;
  r.m[10] = (far + near) / (near - far);
  r.m[11] = -1;
  r.m[14] = 2 * far * near / (near - far);
  return r;
}
// Scales, turns about the y axis, then moves to x, y, z.
Mat Place(float angle, float x, float y, float z, float scale) {
  const float c = std::cos(angle) * scale, s = std::sin(angle) * scale;
  return Mat{{c, 0, -s, 0, 0, scale, 0, 0, s, 0, c, 0, x, y, z, 1}};
}

// A cube of six faces, each with its own normal: position then normal per vertex.
void CubeVertices(float* out) {
  // Fills 36 vertices of 6 floats, 216 in all, which out must hold. Opposite faces share one
  // corner order and so wind opposite ways, which works only while face culling stays off.
  const float axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
  int at = 0;
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {1.0f, -1.0f}) {
      const float* u = axes[(axis + 1) % 3];
      const float* v = axes[(axis + 2) % 3];
      for (const auto& c : corners) {
        // For axis 0, side 1 and corner (-1, -1), this gives position (0.5, -0.5, -0.5): the cube
        // has edges of length 1 around the origin.
        for (int i = 0; i < 3; ++i) out[at++] = 0.5f * (side * axes[axis][i] + c[0] * u[i] + c[1] * v[i]);
        for (int i = 0; i < 3; ++i) out[at++] = side * axes[axis][i];
      }
    }
}

}  // namespace

int main(int argc, char** argv) {
  bool offscreen = false;
  int width = 540, height = 960;
  double seconds = 5;
  for (int i = 1; i < argc; ++i) {
    // An option that lacks its value as the last argument falls through to the usage message.
    if (!std::strcmp(argv[i], "--offscreen")) offscreen = true;
    else if (!std::strcmp(argv[i], "--window") && i + 1 < argc) std::sscanf(argv[++i], "%dx%d", &width, &height);
    else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::atof(argv[++i]);
    else {
      std::fprintf(stderr, "usage: wopple_floor [--offscreen] [--window WxH] [--seconds S]\n");
      return 2;
    }
  }
  try {
    // Comes before any GL call, since those need the context it opens.
    wopple::GameWindow window("Wopple floor", width, height, offscreen);
    float cube[36 * 6];
    CubeVertices(cube);
    GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertex));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragment));
    glLinkProgram(program);
    GLuint vao = 0, vbo = 0;
    glGenVertexArrays(1, &vao);
    // The core profile draws only with a vertex array bound; it records the attribute setup below.
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(cube), cube, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    // Without it the cube's far faces could paint over its near ones.
    glEnable(GL_DEPTH_TEST);
    glUseProgram(program);
    const auto start = std::chrono::steady_clock::now();
    long frames = 0;
    // t is elapsed seconds, so the run length doesn't depend on the frame rate. A quit event sets
    // the limit to 0, and the loop ends after the current frame.
    for (double t = 0; t < seconds;) {
      SDL_Event e;
      while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT) seconds = 0;
      int w = 0, h = 0;
      window.DrawableSize(w, h);
      glViewport(0, 0, w, h);
      glClearColor(0.1f, 0.1f, 0.15f, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      // The max avoids a division by zero at height 0. The range 0.1 to 50 holds the whole wall,
      // which spans z from -5 to -35.
      const Mat vp = Perspective(1.0f, static_cast<float>(w) / static_cast<float>(std::max(h, 1)), 0.1f, 50);
      glUniformMatrix4fv(glGetUniformLocation(program, "viewProjection"), 1, GL_FALSE, vp.m);
      const Mat wall = Place(0, 0, 0, -20, 30);  // fills the screen behind the cube
      glUniformMatrix4fv(glGetUniformLocation(program, "model"), 1, GL_FALSE, wall.m);
      glUniform3f(glGetUniformLocation(program, "colour"), 0.2f, 0.5f, 0.4f);
      glDrawArrays(GL_TRIANGLES, 0, 36);
      // One radian a second. Its corners reach back to about z = -4.7, just clear of the wall's
      // front at -5.
      const Mat box = Place(static_cast<float>(t), 0, 0, -4, 1);
      glUniformMatrix4fv(glGetUniformLocation(program, "model"), 1, GL_FALSE, box.m);
      glUniform3f(glGetUniformLocation(program, "colour"), 0.8f, 0.4f, 0.3f);
      glDrawArrays(GL_TRIANGLES, 0, 36);
      window.Present();
      ++frames;
      t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::printf("floor: %ld frames in %.2f s\n", frames,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  } catch (const wopple::PresentationError& e) {
    std::fprintf(stderr, "wopple_floor: %s\n", e.what());
    return 1;
  }
  return 0;
}
