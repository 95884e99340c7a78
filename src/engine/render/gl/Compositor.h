#pragma once

#include "engine/render/gl/Target.h"

namespace Halcyra::Gl {

// Draws an area of one target into the same area of whatever is bound.
class Compositor {
 public:
  Compositor();

  // Over what is there. The picture is premultiplied, so where it has no alpha it adds its light.
  void Blend(const Target& source, const Rect& area, float opacity) const;
  // In place of what is there, smeared over about kBlurReach steps each way. A step is a share of the view.
  void Blur(const Target& source, const Rect& area, Vec2 step, float gain) const;

  static constexpr float kBlurReach = 7;

 private:
  void Draw(GLint areaUniform, const Target& source, const Rect& area) const;

  VertexArray noVertices;
  Program blend;
  Program blur;
  GLint blendArea = blend.Uniform("area");
  GLint blendOpacity = blend.Uniform("opacity");
  GLint blurArea = blur.Uniform("area");
  GLint blurGain = blur.Uniform("gain");
  GLint blurStep = blur.Uniform("stride");
};

}  // namespace Halcyra::Gl
