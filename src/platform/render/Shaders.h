#pragma once

namespace wopple::shaders {

// Linear fog by distance from the camera, shared by the fragment programs below.
#define WOPPLE_FOG_GLSL \
  "uniform vec3 uCameraPosition;\n" \
  "uniform vec3 uFog;  // start, end, on\n" \
  "uniform vec3 uFogColor;\n" \
  "float FogAmount(vec3 world) {\n" \
  "  if (uFog.z < 0.5) return 0.0;\n" \
  "  return clamp((distance(world, uCameraPosition) - uFog.x) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);\n" \
  "}\n"

// The StreamVertex layout of the streaming buffer, and the uv and colour passed on, shared by the
// two vertex programs drawn from it.
#define WOPPLE_STREAM_INPUTS_GLSL \
  "layout(location = 0) in vec3 aPosition;\n" \
  "layout(location = 1) in vec2 aUv;\n" \
  "layout(location = 2) in vec4 aColor;\n" \
  "out vec2 vUv;\n" \
  "out vec4 vColor;\n"

// Lit meshes, drawn instanced: one directional light plus ambient, a tinted and tiled main texture, linear fog.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;         // per instance
layout(location = 7) in mat3 aNormalMatrix;  // per instance
uniform mat4 uViewProj;
uniform vec4 uTiling;  // xy tiling, zw offset
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = aNormalMatrix * aNormal;
  // Texture rows are uploaded top first; mesh v runs up.
  vUv = vec2(aUv.x, 1.0 - aUv.y) * uTiling.xy + uTiling.zw;
  gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kMeshFragment = "#version 330 core\n" WOPPLE_FOG_GLSL R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDirection;  // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
  vec4 base = texture(uTexture, vUv) * uColor;
  vec3 colour = base.rgb;
  if (uLit == 1) {
    float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    colour = base.rgb * (uAmbient + uLightColor * diffuse);
  }
  fragColor = vec4(mix(colour, uFogColor, FogAmount(vWorld)), base.a);
}
)";

// Geometry built on the CPU in world space (particles, trails, world texts), with fog.
inline constexpr const char* kStreamVertex = "#version 330 core\n" WOPPLE_STREAM_INPUTS_GLSL R"(
uniform mat4 uViewProj;
out vec3 vWorld;
void main() {
  vWorld = aPosition;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kStreamFragment = "#version 330 core\n" WOPPLE_FOG_GLSL R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uRound;     // a soft disc instead of the texture's shape (plain particles)
uniform int uAdditive;  // fog fades added light out instead of colouring it
out vec4 fragColor;
void main() {
  vec4 c = texture(uTexture, vUv) * vColor;
  if (uRound == 1) c.a *= 1.0 - smoothstep(0.6, 1.0, length(vUv * 2.0 - 1.0));
  if (c.a <= 0.004) discard;
  float f = FogAmount(vWorld);
  if (uAdditive == 1) c.a *= 1.0 - f;
  else c.rgb = mix(c.rgb, uFogColor, f);
  fragColor = c;
}
)";

// The interface: positions in screen pixels, origin bottom-left.
inline constexpr const char* kInterfaceVertex = "#version 330 core\n" WOPPLE_STREAM_INPUTS_GLSL R"(
uniform vec2 uScreen;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kInterfaceFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace wopple::shaders
