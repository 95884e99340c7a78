"""Light and staging. The white ones are tinted by the game."""
from .palette import CYAN, INK, NIGHT, VIOLET, WHITE
from .shapes import box, circle, ellipse, filled, path, stroked, sunburst, swollen, twinkle
from .sprite import Sprite


def glow():
    sprite = Sprite("glow", 256, 256)
    return sprite.draw(filled(circle(128, 128, 128), sprite.fading(WHITE, 128, 128, 128)))


def rays():
    sprite = Sprite("rays", 512, 512)
    return sprite.draw(sprite.blurred(filled(sunburst(256, 256, 256, 12), sprite.fading(WHITE, 256, 256, 254)), 1.5))


def sparkle():
    sprite = Sprite("sparkle", 96, 96)
    return sprite.draw(filled(circle(48, 48, 40), sprite.fading(WHITE, 48, 48, 40), 0.7),
                       filled(twinkle(48, 48, 46), WHITE))


def screen_flash():
    sprite = Sprite("screen_flash", 180, 360)
    whole = box(0, 0, 180, 360)
    edges = [(i / 16, WHITE, round(0.1 + 0.6 * abs(i / 8 - 1) ** 4, 3)) for i in range(17)]
    return sprite.draw(filled(whole, sprite.across(*edges)), filled(whole, sprite.downward(*edges)))


def pedestal():
    sprite = Sprite("pedestal", 560, 200)
    top = ellipse(280, 70, 240, 54)
    drum = path("M40 70V112A240 54 0 0 0 520 112V70Z")
    neon = path("M42 96A240 54 0 0 0 518 96")
    return sprite.draw(
        sprite.shadow(drum, drop=10, spread=7), swollen(drum + top, INK, 5),
        filled(drum, sprite.across(NIGHT.lip, NIGHT.light, NIGHT.base, NIGHT.lip)),
        sprite.blurred(stroked(neon, CYAN.base, 12), 6), stroked(neon, CYAN.light, 5),
        sprite.face(top, VIOLET._replace(light=VIOLET.dark, dark=VIOLET.light), bevel=-4),
        filled(ellipse(280, 68, 196, 40), sprite.outward((0, CYAN.light, 0.8), (1, CYAN.base, 0.1))),
        stroked(ellipse(280, 68, 196, 40), CYAN.light, 3, 0.8))


def sprites():
    return glow(), rays(), sparkle(), screen_flash(), pedestal()
