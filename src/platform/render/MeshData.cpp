/*
 * Generates the built-in meshes in code and hands them out by name. Each generator fills a Builder
 * with vertices and triangles, then a finishing pass settles the winding and measures the bounds.
 * The first request for a mesh or for the names builds the whole set into a static map, and later
 * calls read from it. The name lists come from that same map, so a mesh added there shows up in
 * them by itself.
 */
#include "platform/render/MeshData.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace wopple {

namespace {

constexpr float kPi = 3.14159265358979f;

struct Builder {
  MeshData m;
  // The three arrays grow together, so one index serves position, normal and uv. The normal may
  // have any length but zero, which cannot be normalised.
  uint32_t Vertex(Vec3 p, Vec3 n, Vec2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(glm::normalize(n));
    m.uvs.push_back(uv);
    return static_cast<uint32_t>(m.positions.size() - 1);
  }
  void Triangle(uint32_t a, uint32_t b, uint32_t c) { m.indices.insert(m.indices.end(), {a, b, c}); }
  // Corners go around the quad, since it is split along the a-c diagonal.
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // A flat face with its own vertices: corners in order around the face.
  void Face(std::initializer_list<Vec3> corners, Vec3 normal) {
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<uint32_t> ids;
    int i = 0;
    for (const Vec3& p : corners) ids.push_back(Vertex(p, normal, uv[i++ % 4]));
    // A fan from the first corner, so the face must be convex: four corners give 0 1 2 and 0 2 3.
    for (size_t k = 1; k + 1 < ids.size(); ++k) Triangle(ids[0], ids[k], ids[k + 1]);
  }
  // A grid of (rows + 1) x (cols + 1) vertices from a parametric surface over u, v in 0..1.
  template <class F>
  void Surface(int rows, int cols, F&& at) {
    const auto first = static_cast<uint32_t>(m.positions.size());
    // Both loops include their end, so a closed surface repeats its seam vertices and u reaches 1
    // there instead of jumping back to 0.
    for (int r = 0; r <= rows; ++r)
      for (int c = 0; c <= cols; ++c) {
        const float u = static_cast<float>(c) / cols, v = static_cast<float>(r) / rows;
        const auto [position, normal] = at(u, v);
        Vertex(position, normal, {u, v});
      }
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        // With 20 columns a row is 21 vertices: from first 0, cell r 1, c 2 has a = 23 and, one
        // row on, d = 44.
        const uint32_t a = first + r * (cols + 1) + c, d = a + cols + 1;
        Quad(a, a + 1, d + 1, d);
      }
  }
  // Generators only need to get the normals right: each triangle is turned to face its normals.
  MeshData Finish() {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
      uint32_t& a = m.indices[i];
      uint32_t& b = m.indices[i + 1];
      uint32_t& c = m.indices[i + 2];
      // Only the sign of the dot product matters, so the sum need not be averaged.
      const Vec3 n = m.normals[a] + m.normals[b] + m.normals[c];
      const Vec3 cross = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
      // Left-handed: a front face's edge cross product points away from its outside.
      if (glm::dot(cross, n) > 0) std::swap(b, c);
    }
    // Starting from a real vertex keeps the origin out of the bounds of a mesh that does not
    // contain it.
    m.boundsMin = m.boundsMax = m.positions.empty() ? Vec3(0) : m.positions[0];
    for (const Vec3& p : m.positions) {
      m.boundsMin = glm::min(m.boundsMin, p);
      m.boundsMax = glm::max(m.boundsMax, p);
    }
    // This empties the builder, so it comes last.
    return std::move(m);
  }
};

MeshData Box() {
  Builder b;
  for (int axis = 0; axis < 3; ++axis)
    for (float s : {-1.0f, 1.0f}) {
      Vec3 n(0), u(0), v(0);
      n[axis] = s;
      // The other two axes follow in cyclic order: for axis 1, u runs along Z and v along X.
      // Opposite faces list their corners alike, so one of each pair is turned in Finish.
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      const Vec3 c = n * 0.5f;
      b.Face({c - u - v, c + u - v, c + u + v, c - u + v}, n);
    }
  return b.Finish();
}

MeshData Sphere(int rings = 12, int segments = 20) {
  Builder b;
  b.Surface(rings, segments, [](float u, float v) {
    // v = 0 gives phi = pi, the bottom pole, so v grows upward.
    const float phi = kPi * (1 - v), theta = 2 * kPi * u;
    const Vec3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
    return std::pair{n * 0.5f, n};
  });
  return b.Finish();
}

MeshData Octahedron() {
  Builder b;
  const Vec3 top{0, 0.5f, 0}, bottom{0, -0.5f, 0};
  const Vec3 ring[4] = {{0.35f, 0, 0}, {0, 0, 0.35f}, {-0.35f, 0, 0}, {0, 0, -0.35f}};
  for (int i = 0; i < 4; ++i) {
    const Vec3 p = ring[i], q = ring[(i + 1) % 4];
    for (const Vec3& tip : {top, bottom}) {
      const Vec3 n = glm::normalize(glm::cross(p - tip, q - tip));
      // The solid surrounds the origin, so the sum of a face's corners points outward and tells
      // which sign of the normal to keep.
      const Vec3 out = glm::dot(n, (p + q + tip)) > 0 ? n : -n;
      b.Face({tip, p, q}, out);
    }
  }
  return b.Finish();
}

// A solid of revolution around Y: a ring of `segments` sides with flat caps.
MeshData Cylinder(int segments, float radius, float height) {
  Builder b;
  const float h = height / 2;
  for (int s = 0; s <= segments; ++s) {
    const float t = 2 * kPi * s / segments;
    const Vec3 n{std::cos(t), 0, std::sin(t)};
    const float u = static_cast<float>(s) / segments;
    b.Vertex(n * radius + Vec3(0, -h, 0), n, {u, 0});
    b.Vertex(n * radius + Vec3(0, h, 0), n, {u, 1});
  }
  // Side vertices come in pairs, even at the bottom and odd at the top, so s = 0 joins 0, 2, 3, 1.
  // The bare indices hold only while the sides are the first thing built.
  for (int s = 0; s < segments; ++s) b.Quad(2 * s, 2 * s + 2, 2 * s + 3, 2 * s + 1);
  for (float y : {-h, h}) {
    const Vec3 n{0, y > 0 ? 1.0f : -1.0f, 0};
    const uint32_t centre = b.Vertex({0, y, 0}, n, {0.5f, 0.5f});
    // Holds the previous rim vertex. The first pass only sets it, so this zero is never drawn
    // from.
    uint32_t first = 0;
    for (int s = 0; s <= segments; ++s) {
      const float t = 2 * kPi * s / segments;
      const uint32_t id = b.Vertex({std::cos(t) * radius, y, std::sin(t) * radius}, n,
                                   {0.5f + std::cos(t) / 2, 0.5f + std::sin(t) / 2});
      if (s > 0) b.Triangle(centre, first, id);
      first = id;
    }
  }
  return b.Finish();
}

MeshData Torus(int rings = 24, int sides = 12) {
  // A wheel: the hole runs along X, so it rolls forward over +Z.
  Builder b;
  const float major = 0.35f, minor = 0.15f;
  // u runs around the wheel and v around the tube. At u = 0, v = 0 the point is at y = 0.5, the
  // outer edge; at v = 0.5 it is at y = 0.2, the edge of the hole.
  b.Surface(sides, rings, [&](float u, float v) {
    const Vec3 dir{0, std::cos(2 * kPi * u), std::sin(2 * kPi * u)};
    const Vec3 n = dir * std::cos(2 * kPi * v) + Vec3(std::sin(2 * kPi * v), 0, 0);
    return std::pair{dir * major + n * minor, n};
  });
  return b.Finish();
}

MeshData Prism() {
  // A triangular ramp profile in YZ extruded along X (wedges and jump pads).
  Builder b;
  const Vec3 p0{0, -0.5f, -0.5f}, p1{0, -0.5f, 0.5f}, p2{0, 0.5f, 0.5f};
  const Vec3 x{0.5f, 0, 0};
  b.Face({p0 - x, p1 - x, p2 - x}, {-1, 0, 0});
  b.Face({p0 + x, p1 + x, p2 + x}, {1, 0, 0});
  b.Face({p0 - x, p0 + x, p1 + x, p1 - x}, {0, -1, 0});
  b.Face({p1 - x, p1 + x, p2 + x, p2 - x}, {0, 0, 1});
  // The slope climbs from y = -0.5 at z = -0.5 to y = 0.5 at z = 0.5, so its normal leans up and
  // back.
  b.Face({p0 - x, p0 + x, p2 + x, p2 - x}, glm::normalize(Vec3(0, 1, -1)));
  return b.Finish();
}

MeshData QuadMesh() {
  Builder b;
  b.Face({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}}, {0, 0, -1});
  return b.Finish();
}

const std::map<std::string, MeshData, std::less<>>& Meshes() {
  // The transparent comparator lets a string_view be looked up without making a string.
  static const std::map<std::string, MeshData, std::less<>> meshes = [] {
    std::map<std::string, MeshData, std::less<>> m;
    m["box"] = Box();
    m["sphere"] = Sphere();
    m["octahedron"] = Octahedron();
    m["cylinder"] = Cylinder(24, 0.5f, 2.0f);
    m["prism"] = Prism();
    m["torus"] = Torus();
    m["quad"] = QuadMesh();
    return m;
  }();
  return meshes;
}

}  // namespace

const std::vector<std::string>& BuiltinMeshNameList() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    // The map is sorted, so the names come out alphabetically.
    for (const auto& [name, mesh] : Meshes()) all.push_back(name);
    return all;
  }();
  return names;
}

const char* BuiltinMeshNames() {
  // Static, so the returned pointer stays valid after the call.
  static const std::string joined = [] {
    std::string all;
    for (const std::string& n : BuiltinMeshNameList()) all += (all.empty() ? "" : ", ") + n;
    return all;
  }();
  return joined.c_str();
}

// Null for an unknown name; otherwise a pointer into the static map, which the caller must not
// free.
const MeshData* BuiltinMesh(std::string_view name) {
  auto it = Meshes().find(name);
  return it == Meshes().end() ? nullptr : &it->second;
}

}  // namespace wopple
