// The tweens of the widgets. Tweens.h starts the rest, and Tween.h says how they all behave.
#pragma once

#include "engine/tween/Tween.h"

namespace Halcyra {

class Graphic;
class Image;
class OpacityGroup;

namespace Tweens {

Tween& Fade(OpacityGroup& group, float alpha, float seconds);
Tween& Fade(Graphic& graphic, float alpha, float seconds);
Tween& Fill(Image& image, float amount, float seconds);

}  // namespace Tweens
}  // namespace Halcyra
