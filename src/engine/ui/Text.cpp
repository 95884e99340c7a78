/*
 * Turns a string into placed letter quads and draws them. Draw typesets only when the text or the
 * setting differs from the last time, and otherwise reuses `outlines` and `faces`. Typeset gets
 * the line breaks and the size from a TextBlock, then walks a pen along the lines. DrawLetters
 * adds the rectangle's centre and the colour, so moving or recolouring a text needs no new
 * typesetting.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextBlock.h"

namespace Halcyra {
namespace {

// Letters finer than the screen stay sharp between its pixels, so moving text need not snap to them.
constexpr float kOversampling = 1.5f;
constexpr float kMaxEmPixels = 384;
// Outlined letters stand a little apart, or their outlines would swallow the gaps.
constexpr float kTrackingPerOutline = 0.25f;

float StartOf(float width, float room, Text::Align align) {
  if (align == Text::Align::Centre) return -width / 2;
  return align == Text::Align::Left ? -room / 2 : room / 2 - width;
}

}  // namespace

void Text::Draw(DrawList& list, const PaintState& state) const {
  if (text.empty() || size <= 0) return;
  const Setting setting{Owner().Size(), size, outlineWidth, Screen::Current().PixelsPerCanvasUnit(), align};
  if (setting != typesetWith || text != typesetText) Typeset(setting);

  // All outlines are drawn before the first face, so that none covers a neighbouring letter. Their
  // alpha is multiplied by the text's own, so both fade together.
  DrawLetters(list, state, outlines, WithAlpha(outlineColor, outlineColor.a * color.a));
  DrawLetters(list, state, faces, color);
}

void Text::Typeset(const Setting& setting) const {
  Font& font = Assets::Current().GetFont();
  // Taken from the wished size, so that the outline shrinks along with the letters.
  const float outlineEms = outlineWidth / size;
  const Vec2 room = setting.room - Vec2(2 * outlineWidth, 0);
  auto& block = RunLocal<TextBlock>();
  block.Set(font, text, size, outlineEms * kTrackingPerOutline, room);
  const float em = block.Size();
  // An em of 48 at 2 pixels per unit asks for 144 pixels. Beyond the limit, glyphs are stretched
  // to their size.
  const float emPixels = std::clamp(std::round(em * setting.pixelsPerUnit * kOversampling), 1.0f, kMaxEmPixels);

  const auto addLetter = [&](std::vector<Letter>& letters, char32_t letter, Vec2 pen, float outlinePixels) {
    const Font::Glyph& glyph = font.GetGlyph(letter, static_cast<int>(emPixels), outlinePixels);
    if (glyph.sprite.size.x == 0) return;
    const Vec2 corner = pen + glyph.corner * (em / emPixels);
    // This points into the font, so the glyph must stay where it is for as long as the typesetting
    // is reused.
    letters.push_back({&glyph.sprite, {corner, corner + glyph.sprite.size * (em / emPixels)}});
  };

  outlines.clear();
  faces.clear();
  const auto gaps = static_cast<float>(block.Lines().size() - 1);
  // Centres the stretch from the first line's capital tops to the last baseline. One line with a
  // cap height of 0.7 and an em of 48 has its baseline at -16.8.
  Vec2 pen{0, (gaps * TextBlock::kLinePitch - font.CapHeight()) * em / 2};
  for (const TextBlock::Line& line : block.Lines()) {
    pen.x = StartOf(line.width * em, room.x, align);
    for (size_t i = 0; i < line.letters.size(); ++i) {
      if (outlineWidth > 0) addLetter(outlines, line.letters[i], pen, std::round(2 * outlineEms * emPixels) / 2);
      addLetter(faces, line.letters[i], pen, 0);
      pen.x += block.Advance(line.letters, i) * em;
    }
    pen.y -= TextBlock::kLinePitch * em;
  }
  typesetText = text;
  typesetWith = setting;
}

void Text::DrawLetters(DrawList& list, const PaintState& state, const std::vector<Letter>& letters, Color ink) const {
  const Vec2 centre = Owner().LocalRect().Centre();
  Brush brush = BrushFor(nullptr);
  brush.color = ink;
  for (const Letter& letter : letters) {
    brush.sprite = letter.sprite;
    list.AddQuad(brush, state, Owner().WorldMatrix(), {centre + letter.area.min, centre + letter.area.max});
  }
}

}  // namespace Halcyra
