"""The logo and the application icon, which share a saber and a blaster."""
from .icons import BOLT
from .palette import AMBER, CYAN, GOLD, INK, MAGENTA, MINT, NIGHT, SLATE, STEEL, VIOLET, WHITE, YELLOW
from .shapes import box, circle, filled, group, lettering, path, placed, stroked, sunburst, swollen, twinkle
from .sprite import Sprite

APP_ICON = "app_icon"


def _saber(sprite, length):
    """Points along +x, with its emitter at the origin."""
    blade = path(f"M0 0H{length}")
    grip = "".join(box(x, -17, 9, 34, 3) for x in range(-112, -50, 17))
    return (sprite.blurred(stroked(blade, CYAN.base, 54), 13) + stroked(blade, CYAN.base, 36)
            + stroked(blade, CYAN.light, 27) + stroked(blade, WHITE, 17)
            + sprite.solid(box(-130, -17, 120, 34, 6), STEEL) + filled(grip, NIGHT.base)
            + sprite.solid(box(-146, -21, 24, 42, 8), GOLD) + sprite.solid(path("M-26-20L2-32V32L-26 20Z"), GOLD)
            + sprite.solid(circle(-40, 0, 6), MAGENTA, outline=3, bevel=2))


def _blaster(sprite):
    """Points along +x, centred on its body."""
    body = path("M-128-34Q-124-52-104-52H92L118-30V6L104 18H-112Q-134 18-132-4Z")
    vents = path("M-100-34l-8 30M-80-34l-8 30M-60-34l-8 30")
    guard = path("M-50 62H-14Q14 62 14 20")
    return (stroked(guard, INK, 20) + stroked(guard, STEEL.dark, 9)
            + stroked(path("M-24 20Q-28 34-18 42"), INK, 10)
            + sprite.solid(path("M-104 10H-40L-58 112Q-60 124-74 124H-120Q-134 124-130 110Z"), VIOLET)
            + stroked(path("M-100 52h34M-106 74h36M-112 96h38"), VIOLET.lip, 6)
            + sprite.solid(box(100, -34, 52, 40, 8), STEEL) + sprite.solid(box(30, 8, 70, 24, 8), SLATE)
            + sprite.solid(box(-106, -66, 24, 20, 5) + box(66, -66, 16, 20, 5), STEEL)
            + sprite.solid(body, AMBER, bevel=6) + stroked(vents, AMBER.lip, 8)
            + sprite.solid(box(-30, -32, 112, 24, 12), MAGENTA, outline=4)
            + filled(box(-18, -26, 88, 7, 4), WHITE, 0.8))


def _cloud(sprite):
    puffs = circle(-62, 14, 40) + circle(66, 16, 38) + circle(-16, -18, 52) + circle(34, -6, 44) + circle(4, 24, 40)
    puffs += circle(-96, -48, 15) + circle(-70, -80, 9)
    curls = path("M-42-8A26 26 0 1 1-6 8A13 13 0 1 1-12-16M34 6Q52-16 74 4")
    vapour = MINT._replace(light=WHITE, base=WHITE, dark=MINT.light, lip=MINT.dark)
    return swollen(puffs, INK, 6) + sprite.face(puffs, vapour, bevel=8) + stroked(curls, MINT.base, 6)


def logo():
    sprite = Sprite("logo", 960, 460)
    word = lettering("HALCYRA", 0, 0, 186)
    coats = ((INK, 25, (0, 12, 24)), (VIOLET.dark, 19, (24, 12)), (VIOLET.light, 19, (0,)))
    plate = "".join(placed(swollen(word, paint, by), y=drop) for paint, by, drops in coats for drop in drops)
    shine = sprite.clipped(word, filled(path("M-460-140H460V-84Q0-50-460-72Z"), WHITE, 0.35))
    title = group(plate, sprite.solid(word, GOLD, depth=14, outline=8, bevel=5), shine,
                  transform="translate(472 322) rotate(-3) skewX(-7)")
    return sprite.draw(
        placed(_cloud(sprite), 236, 158, turn=-8), placed(_blaster(sprite), 700, 84, turn=-14, scale=0.8),
        sprite.solid(placed(BOLT, 372, 0, turn=6, scale=4.6), YELLOW, outline=1.6), title,
        placed(_saber(sprite, 630), 236, 412, turn=-3),
        filled(twinkle(70, 176, 32) + twinkle(878, 130, 26), WHITE))


def app_icon():
    sprite = Sprite(APP_ICON, 512, 512)
    return sprite.draw(
        filled(box(0, 0, 512, 512), sprite.outward(MAGENTA.dark, VIOLET.dark, NIGHT.lip, r=0.75)),
        filled(sunburst(256, 256, 400, 14), sprite.fading(MAGENTA.light, 256, 256, 400), 0.6),
        placed(_saber(sprite, 290), 336, 332, turn=-132, scale=1.2),
        placed(_blaster(sprite), 256, 238, turn=-24, scale=1.4),
        filled(twinkle(440, 84, 32) + twinkle(62, 290, 20), WHITE))


def sprites():
    return logo(), app_icon()
