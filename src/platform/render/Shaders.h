#pragma once
#include <string>

namespace wopple::shaders {

// Linear fog by depth along the camera's view, shared by the vertex programs below. The amount
// before clamping is a plane's value (uFogPlane, made from the camera, the fog's start and end;
// zero when there is no fog), linear in the position, so it is worked out per vertex and the
// interpolated value is exact at every pixel; the fragment programs only clamp it.
#define WOPPLE_FOG_GLSL \
  "uniform vec4 uFogPlane;\n" \
  "out float vFog;\n" \
  "float FogAt(vec3 world) { return dot(uFogPlane.xyz, world) + uFogPlane.w; }\n"


// The StreamVertex layout of the streaming buffer, and the uv and colour passed on, shared by the
// two vertex programs drawn from it.
#define WOPPLE_STREAM_INPUTS_GLSL \
  "layout(location = 0) in vec3 aPosition;\n" \
  "layout(location = 1) in vec2 aUv;\n" \
  "layout(location = 2) in vec4 aColor;\n" \
  "out vec2 vUv;\n" \
  "out vec4 vColor;\n"

// Lit meshes, drawn instanced: one directional light plus ambient, a tinted and tiled main texture,
// linear fog (its colour is the sky's at the horizon, where the far end of the world meets it). Built in variants (VariantSource): TEXTURED samples the main texture
// (without it the texture is white and nothing need be sampled), LIGHT_PER_PIXEL works the light
// out per pixel from the interpolated normal, with the material's specular highlight (Blinn-Phong:
// uSpecular is its strength and shininess; a strength of 0 draws none). Without it the light is
// worked out per vertex, which is exact where a triangle's three normals are the same (boxes,
// octahedra, prisms: flat faces), and there is no highlight: a flat face mirrors the light toward
// the eye at one point at most.
inline constexpr const char* kMeshVertex = WOPPLE_FOG_GLSL R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;         // per instance
layout(location = 7) in mat3 aNormalMatrix;  // per instance
uniform mat4 uViewProj;
uniform vec4 uTiling;  // xy tiling, zw offset
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDirection;  // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec2 vUv;
#ifdef LIGHT_PER_PIXEL
out vec3 vNormal;
out vec3 vWorld;
#else
out vec4 vColor;  // the material's colour, lit
#endif
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vFog = FogAt(world.xyz);
  vec3 normal = aNormalMatrix * aNormal;
#ifdef LIGHT_PER_PIXEL
  vNormal = normal;
  vWorld = world.xyz;
#else
  vec3 light = vec3(1.0);
  if (uLit == 1) light = uAmbient + uLightColor * max(dot(normalize(normal), -uLightDirection), 0.0);
  vColor = vec4(uColor.rgb * light, uColor.a);
#endif
  // Texture rows are uploaded top first; mesh v runs up.
  vUv = vec2(aUv.x, 1.0 - aUv.y) * uTiling.xy + uTiling.zw;
  gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kMeshFragment = R"(
in float vFog;
in vec2 vUv;
#ifdef LIGHT_PER_PIXEL
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec2 uSpecular;  // strength, shininess
#else
in vec4 vColor;
#endif
uniform sampler2D uTexture;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
#ifdef LIGHT_PER_PIXEL
  vec3 light = vec3(1.0);
  vec3 highlight = vec3(0.0);
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    light = uAmbient + uLightColor * max(dot(n, -uLightDirection), 0.0);
    if (uSpecular.x > 0.0) {
      vec3 halfway = normalize(normalize(uEye - vWorld) - uLightDirection);
      highlight = uLightColor * (uSpecular.x * pow(max(dot(n, halfway), 0.0), uSpecular.y));
    }
  }
  vec4 colour = vec4(uColor.rgb * light, uColor.a);
#else
  vec4 colour = vColor;
#endif
#ifdef TEXTURED
  colour *= texture(uTexture, vUv);
#endif
#ifdef LIGHT_PER_PIXEL
  colour.rgb += highlight;  // the light's own colour, over the texture
#endif
  fragColor = vec4(mix(colour.rgb, uFogColor, clamp(vFog, 0.0, 1.0)), colour.a);
}
)";

// A variant of a mesh or stream program's source: the version line, then the variant's switches.
inline std::string VariantSource(const char* body, bool textured, bool lightPerPixel) {
  return std::string("#version 330 core\n") + (textured ? "#define TEXTURED\n" : "") +
         (lightPerPixel ? "#define LIGHT_PER_PIXEL\n" : "") + body;
}

// Geometry built on the CPU in world space (particles, trails, world texts), with fog.
inline constexpr const char* kStreamVertex = "#version 330 core\n" WOPPLE_STREAM_INPUTS_GLSL WOPPLE_FOG_GLSL R"(
uniform mat4 uViewProj;
void main() {
  vFog = FogAt(aPosition);
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Built in variants (VariantSource): TEXTURED samples the texture; without it (plain particles,
// untextured trails) the texture is white and nothing need be sampled.
inline constexpr const char* kStreamFragment = R"(
in float vFog;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
// Above 0: a disc over the quad instead of the texture's shape, its edge softening over this much of
// its radius (plain particles, blob shadows).
uniform float uRound;
uniform int uAdditive;  // fog fades added light out instead of colouring it
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
  vec4 c = vColor;
#ifdef TEXTURED
  c *= texture(uTexture, vUv);
#endif
  // No discard of the clear pixels: nothing drawn here writes the depth, and without one the
  // rasteriser tests the depth before shading, so a pixel behind the track costs nothing.
  if (uRound > 0.0) c.a *= 1.0 - smoothstep(1.0 - uRound, 1.0, length(vUv * 2.0 - 1.0));
  float f = clamp(vFog, 0.0, 1.0);
  if (uAdditive == 1) c.a *= 1.0 - f;
  else c.rgb = mix(c.rgb, uFogColor, f);
  fragColor = c;
}
)";

// The vertex colour and nothing else, for what covers a large part of a frame in one colour or a
// gradient (the sky, the interface's plain colours): nothing sampled, nothing fogged.
inline constexpr const char* kPlainFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The sky behind the world: bands given in the camera's own -1..1 picture coordinates, their
// colours interpolated down the screen (drawn with kPlainFragment).
inline constexpr const char* kSkyVertex = "#version 330 core\n" WOPPLE_STREAM_INPUTS_GLSL R"(
void main() {
  vColor = aColor;
  gl_Position = vec4(aPosition, 1.0);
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
