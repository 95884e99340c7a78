/*
 * Each function hands Field a widget and a reference to one of that widget's own numbers, which is
 * what the tween changes.
 */
#include "engine/ui/WidgetTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"

namespace Halcyra::Tweens {

Tween& Fade(OpacityGroup& group, float alpha, float seconds) { return Field(group, group.alpha, alpha, seconds); }

Tween& Fade(Graphic& graphic, float alpha, float seconds) { return Field(graphic, graphic.color.a, alpha, seconds); }

// An image whose fill is None is drawn whole whatever the amount, so the tween shows only with a
// direction set.
Tween& Fill(Image& image, float amount, float seconds) { return Field(image, image.fillAmount, amount, seconds); }

}  // namespace Halcyra::Tweens
