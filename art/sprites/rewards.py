"""Treasure: coins, stars, keys, chests, emblems, the lucky wheel and the ribbons."""
from .palette import AMBER, BLUE, CYAN, GOLD, GREEN, INK, MAGENTA, RED, SLATE, VIOLET, WELL, WHITE, WOOD, YELLOW
from .shapes import (box, circle, ellipse, filled, mirrored, path, placed, polar, star, stroked, sunburst, swollen,
                     twinkle, wedge)
from .sprite import Sprite

WHEEL_SLOTS = (RED, BLUE, AMBER, VIOLET, GREEN, MAGENTA, CYAN, YELLOW)
WHEEL_BULBS = 24
CHEST_SIZE = 280


def _coin(sprite):
    """A coin of radius 54 around the origin."""
    emblem = star(0, 1, 32, 15)
    return (sprite.solid(circle(0, 0, 54), GOLD, depth=8)
            + sprite.face(circle(0, 0, 40), GOLD._replace(light=AMBER.dark, base=GOLD.dark, dark=GOLD.base), bevel=-3)
            + placed(filled(emblem, GOLD.lip), y=4) + filled(emblem, sprite.downward(WHITE, GOLD.light, GOLD.base))
            + stroked(path("M-43-19A47 47 0 0 1-19-43"), WHITE, 5, 0.9))


def _stack(sprite, x, y, coins):
    rim = path("M-46 0V14A46 18 0 0 0 46 14V0Z")
    top = ellipse(0, 0, 46, 18)
    flat = (swollen(rim + top, WOOD.lip, 3) + filled(rim, sprite.across(GOLD.dark, GOLD.light, GOLD.dark, AMBER.dark))
            + sprite.face(top, GOLD, bevel=2) + stroked(ellipse(0, 0, 31, 10), GOLD.dark, 3))
    return "".join(placed(flat, x + (3 if i % 2 else -2), y - 17 * i) for i in range(coins))


def coin():
    sprite = Sprite("coin", 128, 128)
    return sprite.draw(placed(_coin(sprite), 64, 60))


def coin_pile():
    """As large as a skin's icon, whose place it takes."""
    sprite = Sprite("coin_pile", 392, 336)
    pile = (_stack(sprite, 140, 150, 7) + _stack(sprite, 60, 176, 4) + _stack(sprite, 220, 176, 5)
            + _stack(sprite, 92, 198, 1) + placed(_coin(sprite), 164, 180, turn=12, scale=0.82)
            + filled(twinkle(60, 74, 22) + twinkle(232, 52, 16), WHITE))
    return sprite.draw(placed(pile, y=-10, scale=1.4))


def trophy():
    sprite = Sprite("trophy", 600, 600)
    handle = path("M160 92H74Q34 92 34 136Q34 284 206 312L196 268Q82 244 80 148Q80 136 92 136H160Z")
    stem = path("M270 350H330Q322 420 372 446V470H228V446Q278 420 270 350Z")
    bowl = path("M140 60H460Q466 336 300 372Q134 336 140 60Z")
    metal = sprite.across(GOLD.dark, (0.22, GOLD.light, 1), (0.5, GOLD.base, 1), (0.85, GOLD.dark, 1), AMBER.dark)
    emblem = star(300, 206, 74, 36)
    return sprite.draw(mirrored(sprite.solid(handle, GOLD, depth=8, outline=8), 300),
                       swollen(stem, INK, 8), filled(stem, metal),
                       sprite.solid(box(252, 366, 96, 28, 14), GOLD, outline=7),
                       swollen(bowl, INK, 8), filled(bowl, metal), sprite.edge(bowl, -14, GOLD.lip, 0.35),
                       stroked(path("M172 112Q174 200 196 258"), WHITE, 14, 0.75),
                       sprite.solid(box(120, 30, 360, 46, 23), GOLD, depth=6, outline=8),
                       sprite.solid(circle(300, 204, 88), RED, outline=6), sprite.solid(emblem, GOLD, outline=4),
                       sprite.solid(box(186, 462, 228, 76, 16), VIOLET, outline=8),
                       sprite.solid(box(246, 482, 108, 36, 8), GOLD, outline=4),
                       sprite.solid(box(156, 534, 288, 38, 16), VIOLET, depth=10, outline=8))


def broken_heart():
    sprite = Sprite("broken_heart", 600, 560)
    crack = "L268 210L330 272L274 346L318 410L300 500"
    left = path(f"M300 132{crack}C210 430 70 340 70 204C70 60 250 40 300 132Z")
    right = path(f"M300 132{crack}C390 430 530 340 530 204C530 60 350 40 300 132Z")
    gleam = stroked(path("M108 200Q110 132 170 118"), WHITE, 16, 0.7)

    def leaning(half, degrees):
        return placed(placed(half, -300, -500), 300 + 2 * degrees, 506, turn=degrees)

    return sprite.draw(leaning(sprite.solid(right, RED, depth=18, outline=8, bevel=8), 6),
                       leaning(sprite.solid(left, RED, depth=18, outline=8, bevel=8) + gleam, -6))


def stars():
    shape = star(80, 82, 82, 40)
    full, empty = Sprite("star_full", 160, 160), Sprite("star_empty", 160, 160)
    yield full.draw(full.solid(shape, GOLD, depth=8), full.gloss(star(80, 80, 52, 26), 0.6))
    yield empty.draw(empty.solid(shape, SLATE, depth=8), empty.hollow(star(80, 82, 60, 29), WELL))


def key():
    sprite = Sprite("key", 160, 160)
    shaft = path("M-9-20H9V28H32V42H9V52H36V68H9Q9 78 0 78T-9 68Z")
    figure = (sprite.solid(shaft, GOLD) + sprite.solid(box(-17, -10, 34, 13, 6), GOLD, outline=4)
              + sprite.solid(circle(0, -44, 35), GOLD) + sprite.solid(circle(0, -44, 15), MAGENTA, outline=4))
    return sprite.draw(placed(figure, 78, 78, turn=-45))


def _chest_body(sprite):
    body = path("M32 150H248L240 246Q239 258 226 258H54Q41 258 40 246Z")
    straps = mirrored(box(58, 150, 30, 108, 4), CHEST_SIZE / 2)
    rivets = mirrored(circle(73, 194, 5) + circle(73, 234, 5), CHEST_SIZE / 2)
    return (sprite.shadow(body) + sprite.solid(body, WOOD, outline=6)
            + stroked(path("M38 196H242M41 228H239"), WOOD.lip, 4, 0.7) + sprite.solid(straps, GOLD, outline=4)
            + filled(rivets, GOLD.lip) + sprite.solid(box(24, 146, 232, 24, 9), GOLD))


def _chest_lock(sprite):
    return (sprite.solid(path("M112 132H168V176Q168 196 140 206Q112 196 112 176Z"), GOLD)
            + filled(circle(140, 160, 10) + path("M136 162H144L148 186H132Z"), INK))


def chest_closed():
    sprite = Sprite("chest_closed", CHEST_SIZE, CHEST_SIZE)
    lid = path("M30 146V116Q30 56 86 56H194Q250 56 250 116V146Z")
    straps = mirrored(path("M58 146V112Q58 68 80 54H108Q88 72 88 112V146Z"), CHEST_SIZE / 2)
    return sprite.draw(sprite.solid(lid, WOOD, outline=6, bevel=6),
                       stroked(path("M38 88H242M31 116H249"), WOOD.lip, 4, 0.7), sprite.solid(straps, GOLD, outline=4),
                       sprite.solid(box(24, 128, 232, 18, 8), GOLD), _chest_body(sprite), _chest_lock(sprite))


def chest_open():
    sprite = Sprite("chest_open", CHEST_SIZE, CHEST_SIZE)
    lid = path("M44 140L28 50Q26 22 60 22H220Q254 22 252 50L236 140Z")
    lining = path("M60 140L46 54Q45 40 62 40H218Q235 40 234 54L220 140Z")
    light = sprite.fading(GOLD.light, 140, 150, 150)
    return sprite.draw(sprite.solid(lid, GOLD, outline=6), swollen(lining, INK, 3),
                       sprite.hollow(lining, RED._replace(light=RED.lip, base=RED.dark)),
                       sprite.clipped(box(0, 0, CHEST_SIZE, 150), filled(circle(140, 150, 150), light),
                                      filled(sunburst(140, 150, 150, 14), light)),
                       _chest_body(sprite), sprite.solid(box(120, 150, 40, 38, 10), GOLD, outline=4),
                       filled(box(133, 162, 14, 14, 5), INK),
                       filled(twinkle(84, 92, 18) + twinkle(200, 74, 14), WHITE))


def wheel():
    """Slot 0 is centred at the top."""
    sprite = Sprite("wheel", 900, 900)
    centre, radius, step = 450, 388, 360 / len(WHEEL_SLOTS)
    sprite.draw(swollen(circle(centre, centre, 440), INK, 7),
                filled(circle(centre, centre, 440), sprite.outward((0.87, GOLD.lip, 1), (0.9, GOLD.dark, 1),
                                                                   (0.96, GOLD.light, 1), (1, GOLD.dark, 1))))
    for i, ramp in enumerate(WHEEL_SLOTS):
        paint = sprite.outward((0.1, ramp.lip, 1), (0.5, ramp.dark, 1), (0.9, ramp.base, 1), (1, ramp.dark, 1),
                               gradientUnits="userSpaceOnUse", cx=centre, cy=centre, r=radius)
        slot = wedge(centre, centre, radius, (i - 0.5) * step, (i + 0.5) * step)
        sprite.draw(filled(slot, paint), stroked(slot, INK, 12), stroked(slot, GOLD.light, 5))
    for i in range(WHEEL_BULBS):
        x, y = polar(centre, centre, 417, (i + 0.5) * 360 / WHEEL_BULBS)
        sprite.draw(swollen(circle(x, y, 12), GOLD.lip, 3),
                    filled(circle(x, y, 12), sprite.outward(WHITE, WHITE, GOLD.light if i % 2 else MAGENTA.base)))
    return sprite


def wheel_pointer():
    sprite = Sprite("wheel_pointer", 120, 160)
    pin = path("M60 142C44 116 14 88 14 54A46 46 0 0 1 106 54C106 88 76 116 60 142Z")
    return sprite.draw(sprite.solid(pin, RED, depth=8), sprite.solid(circle(60, 54, 19), GOLD, outline=4))


def wheel_hub():
    sprite = Sprite("wheel_hub", 180, 180)
    return sprite.draw(sprite.solid(circle(90, 86, 78), GOLD, depth=8),
                       sprite.solid(circle(90, 86, 56), VIOLET, outline=4),
                       sprite.solid(star(90, 88, 46, 22), GOLD, outline=3, bevel=3))


def ribbon(name, ramp):
    sprite = Sprite(name, 940, 230, (220, 0, 220, 0))
    tail = path("M170 72H14L58 140L14 208H170Z")
    fold = path("M110 168L170 208V160Z")
    band = box(106, 14, 728, 152, 20)
    back = ramp._replace(light=ramp.base, base=ramp.dark, dark=ramp.lip)
    return sprite.draw(mirrored(sprite.solid(tail, back) + swollen(fold, INK, 4) + filled(fold, ramp.lip), 470),
                       sprite.solid(band, ramp, depth=8), sprite.gloss(box(120, 40, 700, 44, 14), 0.25),
                       stroked(path("M126 31H814M126 149H814"), GOLD.light, 5, 0.9))


def sprites():
    yield from (coin(), coin_pile(), key(), chest_closed(), chest_open(), wheel(), wheel_pointer(), wheel_hub())
    yield from (trophy(), broken_heart(), *stars())
    yield from (ribbon("ribbon_win", RED), ribbon("ribbon_lose", SLATE), ribbon("ribbon_title", VIOLET))
