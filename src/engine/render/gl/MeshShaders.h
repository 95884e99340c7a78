// The sizes of the arrays are those in MeshPass.cpp.
#pragma once

namespace Halcyra::Gl::MeshShaders {

// Both vertex shaders call Place before they read position or normal, which are unset until then.
// The matrix arrives as three rows, so the vector stands on its left and each component is a dot
// product with one row. The cofactors equal the inverse transpose times the determinant, so a
// mirrored copy would turn its normals inside out without the sign. Stretched to twice its width,
// a slope with the normal (1, 1, 0) gets (1, 2, 0) before normalising, and leans away from the
// stretch as it should. A copy must not be flattened to no volume, which would leave a zero vector
// to normalise.
inline constexpr const char* kPlacing = R"(
layout(location = 0) in vec3 localPosition;
layout(location = 1) in vec4 normalAndPart;
layout(location = 2) in vec3 shade;
uniform vec3 toClip;
uniform mat3x4 toWorld[32];

vec3 position;
vec3 normal;

void Place() {
  mat3x4 rows = toWorld[gl_InstanceID];
  position = vec4(localPosition, 1.0) * rows;
  // The cofactors turn a normal rightly under any scale, and need no division.
  vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
  normal = normalize(normalAndPart.xyz * mat3(cross(y, z), cross(z, x), cross(x, y)) * sign(dot(x, cross(y, z))));
  gl_Position = vec4(position * toClip, 1.0);
}
)";

// The studio's soft boxes and the directional lights are all discs of light, far away. Each has a way, a size (1 - cos
// of its angular radius) and the light that it casts on a surface that faces it. A stage says what it sees of one.
// The boxes stand about where they do for the icons' photographs (art/models/kit/studio.py). As constants they are much
// faster than a table on the software renderer.
inline constexpr const char* kStudio = R"(
uniform vec3 sunWay[2];
uniform vec3 sunLight[2];

float Seen(float cosine, float size, float blur);

vec3 Studio(vec3 ray, float blur) {
  return mix(vec3(0.03, 0.028, 0.055), vec3(0.30, 0.33, 0.41), ray.y * 0.5 + 0.5)
      + vec3(0.78, 0.73, 0.66) * Seen(dot(ray, normalize(vec3(-0.45, 0.75, -0.55))), 0.11, blur)
      + vec3(0.15, 0.18, 0.24) * Seen(dot(ray, normalize(vec3(0.85, 0.1, -0.5))), 0.05, blur)
      + vec3(0.08, 0.075, 0.07) * Seen(dot(ray, normalize(vec3(-0.75, -0.15, -0.65))), 0.06, blur)
      + vec3(0.50, 0.62, 0.86) * Seen(dot(ray, normalize(vec3(0.5, 0.45, 0.75))), 0.09, blur)
      + vec3(0.30, 0.21, 0.17) * Seen(dot(ray, normalize(vec3(-0.8, -0.2, 0.55))), 0.07, blur)
      + sunLight[0] * Seen(dot(ray, sunWay[0]), 0.015, blur)
      + sunLight[1] * Seen(dot(ray, sunWay[1]), 0.015, blur);
}
)";

// Diffuse light changes slowly, so it is worked out at the vertices, and only reflections at the pixels.
inline constexpr const char* kLitVertex = R"(
const int kPoints = 2;
// An eye this near, though the picture is orthographic, lets reflections sweep across flat faces.
const float kEyeDistance = 9.0;
// For the same reason the light is stronger towards the top left.
const vec2 kFalloff = vec2(-0.06, 0.045);
uniform vec4 pointPlace[kPoints];  // w is 1 over the range squared.
uniform vec3 pointLight[kPoints];
uniform mat3x4 parts[16];  // Colour and opacity; emission and heat; metallic and roughness.
centroid out vec4 normalAndRoughness;
centroid out vec4 ownLightAndOpacity;
centroid out vec4 mirrorAndOpenness;
out vec3 gazeAndHeat;

float Seen(float cosine, float size, float blur) { return max(cosine, 0.0); }

void main() {
  Place();
  mat3x4 part = parts[int(normalAndPart.w)];
  vec3 color = part[0].rgb * shade;
  float metallic = part[2].x;
  float openness = max(shade.r, max(shade.g, shade.b));

  vec3 light = Studio(normal, 0.0) * clamp(1.1 + dot(position.xy, kFalloff), 0.7, 1.4);
  vec3 near = vec3(0.0);
  for (int i = 0; i < kPoints; ++i) {
    vec3 way = pointPlace[i].xyz - position;
    float squared = dot(way, way) + 1e-4;
    float reach = max(1.0 - squared * pointPlace[i].w, 0.0);
    near += pointLight[i] * (reach * reach * max(dot(normal, way) * inversesqrt(squared) * 0.8 + 0.2, 0.0));
  }

  normalAndRoughness = vec4(normal, part[2].y);
  // The opacity is squared because blending happens after the encoding.
  float opacity = part[0].a;
  ownLightAndOpacity = vec4(color * (light * (1.0 - metallic) + near) * opacity * opacity + part[1].rgb, opacity);
  mirrorAndOpenness = vec4(mix(vec3(0.04 * openness), color, metallic), openness);
  gazeAndHeat = vec3(position.xy / kEyeDistance, part[1].a);
})";

// Goes after kStudio, which declares Seen and leaves its body to each stage. In this one a disc's
// peak is 0.64 / size, so a disc of 0.11 shines at 5.8 on a mirror, but at 0.49 once a roughness
// of 1 adds a blur of 1.2. Strips fades to an even light in the same way. Develop takes the plain
// root up to 0.6, then bends the excess so that it nears 0.4 and the result nears 1 without
// clipping: 0.25 gives a root of 0.5 and a result of 0.53. Reflections are not scaled by the
// opacity, so clear glass keeps its highlights.
inline constexpr const char* kLitFragment = R"(
centroid in vec4 normalAndRoughness;
centroid in vec4 ownLightAndOpacity;
centroid in vec4 mirrorAndOpenness;
in vec3 gazeAndHeat;
out mediump vec4 result;

// Roughness spreads a disc's light over a wider, dimmer patch.
float Seen(float cosine, float size, float blur) {
  size += blur;
  float spread = size * size + (1.0 - cosine) * (1.0 - cosine);
  return 0.64 * size * size * size / (spread * spread);
}

// An item at rest shows its flat side, which mirrors what is behind the viewer: slanting strips of light.
vec3 Strips(vec3 ray, float blur) {
  float wave = abs(fract((ray.y - 1.1 * ray.x) * 1.9 + 0.3) * 2.0 - 1.0);
  float strip = smoothstep(0.3, 0.95, wave);
  float behind = max(-ray.z, 0.0);
  behind *= behind;
  return vec3(1.0, 0.99, 1.03) * behind * behind * mix(0.42, 0.17 + 1.1 * strip, 0.05 / (0.05 + blur));
}

// Rolls the highlights off towards white, and encodes nearly as sRGB does.
vec3 Develop(vec3 light) {
  const float kShoulder = 0.6;
  light += max(max(light.r, max(light.g, light.b)) - 1.0, 0.0) * 0.06;
  vec3 excess = max(light - kShoulder, 0.0);
  vec3 root = sqrt(light - excess + excess * (1.0 - kShoulder) * inversesqrt(excess * excess + 0.16));
  return root * (1.12 - 0.12 * root);
}

void main() {
  vec3 normal = normalize(normalAndRoughness.xyz);
  float roughness = normalAndRoughness.w;
  // A surface that turns within a few pixels would sparkle, unless it is taken to be rougher.
  vec2 turn = fwidth(normal.xy);
  float bend = dot(turn, turn);
  float blur = 1.2 * roughness * roughness * roughness * roughness + 0.5 * bend;
  float facing = min(abs(normal.z), 1.0);
  float rim = (1.0 - facing) * (1.0 - facing);

  vec3 mirror = mirrorAndOpenness.rgb;
  mirror += max((1.0 - roughness) * mirrorAndOpenness.a - mirror, 0.0) * rim * rim;
  vec3 ray = reflect(normalize(vec3(gazeAndHeat.xy, 1.0)), normal);
  // Glass is thicker, and so less clear, where it turns away.
  float opacity = mix(ownLightAndOpacity.a, 1.0, rim * 0.45);

  vec3 light = max(ownLightAndOpacity.rgb, 0.0) + gazeAndHeat.z * facing * facing * facing * facing;
  light += max(mirror, 0.0) * (Studio(ray, blur) + Strips(ray, blur + 30.0 * bend));
  result = vec4(Develop(light), opacity);
})";

// Light that is added to the picture: by a halo, or as the source of the glow.
inline constexpr const char* kRadiantVertex = R"(
// Against depths that were kept at another resolution, a surface must not hide itself.
const float kLift = 0.001;
uniform vec4 parts[16];  // The light, and how much it fades towards the silhouette.
out vec3 surfaceNormal;
out vec4 lightAndFade;

void main() {
  Place();
  gl_Position.z -= kLift;
  surfaceNormal = normal;
  lightAndFade = parts[int(normalAndPart.w)] * vec4(mix(vec3(1.0), shade, parts[int(normalAndPart.w)].a), 1.0);
})";

// The fade weight is 1 for a halo and 0 for a glow, so a glowing surface gives the same light all
// over, while a halo dims from its middle outwards. Halfway out, inwards is 0.5 and the light is
// 0.25 * (2.2 - 0.6) = 0.4 of the full; at the silhouette it is 0, so the shell shows no edge. The
// normal is normalised again because interpolation shortens it, which would make the surface seem
// to face the viewer more than it does. Alpha is 0, as this light covers nothing. The tint was
// encoded in RadiantPart, so no curve like Develop follows.
inline constexpr const char* kRadiantFragment = R"(
in vec3 surfaceNormal;
in vec4 lightAndFade;
out mediump vec4 result;

void main() {
  // Across a round shell this runs straight from 0 at the middle to 1 at the silhouette.
  float outwards = length(normalize(surfaceNormal).xy);
  float inwards = max(1.0 - outwards, 0.0);
  result = vec4(lightAndFade.rgb * mix(1.0, inwards * inwards * (2.2 - 1.2 * inwards), lightAndFade.a), 0.0);
})";

}  // namespace Halcyra::Gl::MeshShaders
