/*
 * Draws a rectangle of a target's picture into the bound framebuffer, either blended over it or
 * blurred in place of it. Blend and Blur each set the blend state, select their program and fill
 * its uniforms, then leave the area and the draw call to the shared Draw. The program has to be
 * selected first, because glUniform acts on the one in use.
 */
#include "engine/render/gl/Compositor.h"

namespace Halcyra::Gl {
namespace {

// Needs no vertex data: IDs 0 to 3 give the corners (0, 0), (1, 0), (0, 1) and (1, 1) of a strip.
// The area is in clip space, so -1 to 1 maps to 0 to 1 in the picture.
constexpr const char* kVertexShader = R"(
uniform vec4 area;
out vec2 uv;

void main() {
  vec2 corner = mix(area.xy, area.zw, vec2(gl_VertexID & 1, gl_VertexID >> 1));
  gl_Position = vec4(corner, 0.0, 1.0);
  uv = corner * 0.5 + 0.5;
})";

constexpr const char* kFragmentInterface = R"(
uniform mediump sampler2D picture;
in vec2 uv;
out mediump vec4 result;
)";

constexpr const char* kBlendShader = R"(
uniform mediump float opacity;

void main() { result = texture(picture, uv) * opacity; })";

// Each tap lies between two texels and so reads both. The curve is sharper than a bell at its peak and longer in its
// tails, as glare is.
constexpr const char* kBlurShader = R"(
uniform vec2 stride;
uniform float gain;

vec4 Pair(float steps) { return texture(picture, uv + stride * steps) + texture(picture, uv - stride * steps); }

void main() {
  vec4 sum = (texture(picture, uv) * 0.18 + Pair(1.43) * 0.25 + Pair(3.4) * 0.12 + Pair(5.35) * 0.04) * gain;
  // Dimmed as a whole where it is too bright, so that it keeps its hue.
  result = sum / max(max(sum.r, sum.g), max(sum.b, 1.0));
})";

}  // namespace

Compositor::Compositor()
    : blend({kVertexShader}, {kFragmentInterface, kBlendShader}),
      blur({kVertexShader}, {kFragmentInterface, kBlurShader}) {}

void Compositor::Blend(const Target& source, const Rect& area, float opacity) const {
  glEnable(GL_BLEND);
  blend.Use();
  glUniform1f(blendOpacity, opacity);
  Draw(blendArea, source, area);
}

// The shader's weights add up to 0.18 + 2 * (0.25 + 0.12 + 0.04) = 1, so the gain alone decides
// how much brighter an even area gets.
void Compositor::Blur(const Target& source, const Rect& area, Vec2 step, float gain) const {
  glDisable(GL_BLEND);
  blur.Use();
  glUniform1f(blurGain, gain);
  glUniform2f(blurStep, step.x, step.y);
  Draw(blurArea, source, area);
}

void Compositor::Draw(GLint areaUniform, const Target& source, const Rect& area) const {
  SetDepth(Depth::Ignore);
  glUniform4f(areaUniform, area.min.x, area.min.y, area.max.x, area.max.y);
  source.Picture().Bind();
  glBindVertexArray(noVertices);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  ++drawCalls;
}

}  // namespace Halcyra::Gl
