"""What the screens are laid out on: panels, cards, tiles, buttons and switches."""
from .palette import ACCENTS, BLUE, GOLD, GREEN, GREY, INK, NIGHT, RED, SLATE, STEEL, VIOLET, WELL, WHITE
from .shapes import box, circle, ellipse, filled, lettering, path, placed, stroked, sunburst, swollen, twinkle
from .sprite import Sprite

MARGIN = 9
LIP = 12


def _slab(sprite, radius, inset=0):
    """The face of a raised surface that fills the sprite, with room around it for its lip, outline and shadow."""
    start = MARGIN + inset
    return box(start, start - 3, sprite.width - 2 * start, sprite.height - 2 * start - LIP, radius - inset)


def _raised(sprite, shape, ramp):
    return sprite.shadow(shape, drop=LIP + 2, spread=2) + sprite.solid(shape, ramp, LIP)


def _framed(sprite, frame, ground, radius, border):
    window = _slab(sprite, radius, border)
    return sprite.draw(_raised(sprite, _slab(sprite, radius), frame), swollen(window, frame.lip, 2),
                       filled(window, sprite.shaded(ground)), sprite.edge(window, 6, INK, 0.3))


def _spotlight(sprite, window, colour, rays):
    x, y, reach = sprite.width / 2, sprite.height * 0.42, sprite.height * 0.62
    light = sprite.fading(colour, x, y, reach)
    return sprite.clipped(window, filled(circle(x, y, reach), light, 0.85),
                          filled(sunburst(x, y, reach, 14), light, rays))


def panel():
    return _framed(Sprite("panel", 320, 320, (84, 96, 84, 84)), VIOLET, NIGHT, radius=68, border=14)


def side_panel():
    """Solid, so that a strip reads as one panel over whatever it slides across."""
    sprite = Sprite("panel_strip", 160, 160, (56, 56, 56, 56))
    pane = box(3, 3, 154, 154, 50)
    return sprite.draw(filled(pane, WELL.base), stroked(pane, sprite.shaded(VIOLET), 4))


def strip_fade():
    """The ground of `panel_strip`, coming in from nothing at the top: rows that scroll on pass under it."""
    sprite = Sprite("strip_fade", 176, 96)
    return sprite.draw(filled(box(0, 0, 176, 96), sprite.downward((0, WELL.base, 0), (1, WELL.base, 1))))


def well():
    sprite = Sprite("panel_inset", 128, 128, (44, 44, 44, 44))
    return sprite.draw(sprite.hollow(box(1, 1, 126, 126, 40), WELL))


def pill():
    sprite = Sprite("pill", 160, 96, (48, 47, 48, 47))
    shape = box(7, 7, 146, 82, 41)
    return sprite.draw(swollen(shape, INK, 7), swollen(shape, sprite.shaded(VIOLET), 4), sprite.hollow(shape, WELL))


def card(name, frame, ground, light, rays):
    sprite = _framed(Sprite(name, 460, 580, (68, 80, 68, 68)), frame, ground, radius=54, border=11)
    return sprite.draw(_spotlight(sprite, _slab(sprite, 54, 11), light, rays))


def row(name, frame, ground, light):
    sprite = _framed(Sprite(name, 176, 176, (48, 60, 48, 48)), frame, ground, radius=36, border=7)
    return sprite.draw(_spotlight(sprite, _slab(sprite, 36, 7), light, rays=0))


def tile(item, accent):
    """The window is darker than the frame, so that metal items stand out; the frame's foot carries the caption."""
    sprite = Sprite(f"tile_{item}", 480, 400, (72, 124, 72, 72))
    window = path("M23 64q0-44 44-44h346q44 0 44 44v198q0 22-22 22H45q-22 0-22-22z")
    return sprite.draw(
        _raised(sprite, _slab(sprite, 58), accent), swollen(window, accent.lip, 3),
        filled(window, sprite.downward(NIGHT.dark, accent.lip)), _spotlight(sprite, window, accent.base, rays=0.8),
        sprite.edge(window, 7, INK, 0.4),
        filled(twinkle(62, 62, 15) + twinkle(420, 240, 12), accent.light, 0.9))


def button(name, ramp):
    sprite = Sprite(name, 240, 150, (64, 68, 64, 64))
    return sprite.draw(_raised(sprite, _slab(sprite, 46), ramp), sprite.gloss(box(22, 16, 196, 46, 26), 0.42),
                       filled(placed(ellipse(0, 0, 12, 6), 38, 28, turn=-35), WHITE, 0.9))


def round_button(name, ramp):
    sprite = Sprite(name, 144, 144)
    face = circle(72, 66, 60)
    return sprite.draw(sprite.solid(face, ramp, depth=10), stroked(circle(72, 66, 51), ramp.lip, 2.5, 0.25),
                       sprite.gloss(ellipse(72, 38, 42, 25), 0.36))


def square_button(name, ramp):
    sprite = Sprite(name, 144, 144, (48, 56, 48, 48))
    return sprite.draw(sprite.solid(box(8, 6, 128, 121, 36), ramp, depth=10),
                       sprite.gloss(box(18, 15, 108, 32, 20), 0.34))


def switch(name, ramp, knob_x, word, word_x):
    sprite = Sprite(name, 220, 110)
    track = box(7, 10, 206, 90, 45)
    caption = lettering(word, word_x, 69, 40)
    return sprite.draw(swollen(track, INK, 5), sprite.hollow(track, ramp._replace(light=ramp.lip, base=ramp.dark)),
                       swollen(caption, INK, 3.5), filled(caption, WHITE),
                       sprite.solid(circle(knob_x, 50, 44), STEEL, depth=8),
                       sprite.face(circle(knob_x, 50, 15), ramp, bevel=-3))


def sprites():
    yield from (panel(), side_panel(), strip_fade(), well(), pill())
    yield card("card_locked", SLATE, NIGHT._replace(light=NIGHT.base), VIOLET.base, rays=0.25)
    yield card("card_unlocked", GOLD, VIOLET._replace(light=VIOLET.dark, base=VIOLET.dark, dark=NIGHT.base),
               BLUE.light, rays=0.6)
    yield row("row_on", GOLD, NIGHT, VIOLET.light)
    yield row("row_off", VIOLET, NIGHT, VIOLET.light)
    yield from (tile(item, accent) for item, accent in ACCENTS.items())
    for colour, ramp in {"gold": GOLD, "neutral": VIOLET, "green": GREEN, "blue": BLUE, "tint": GREY}.items():
        yield button(f"button_{colour}", ramp)
    for state, ramp in {"on": GOLD, "off": VIOLET, "red": RED, "tint": GREY}.items():
        yield round_button(f"round_{state}", ramp)
    for state, ramp in {"on": GOLD, "off": VIOLET}.items():
        yield square_button(f"square_{state}", ramp)
    yield switch("switch_on", GREEN, knob_x=165, word="ON", word_x=68)
    yield switch("switch_off", SLATE, knob_x=55, word="OFF", word_x=152)
    yield Sprite("rounded", 96, 96, (34, 34, 34, 34)).draw(filled(box(0, 0, 96, 96, 32), WHITE))
    yield Sprite("disc", 128, 128).draw(filled(circle(64, 64, 63), WHITE))
