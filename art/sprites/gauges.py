"""Bars and gauges. A gauge's fill has the size of its frame's opening, so that a fill amount reads true."""
import colorsys

from .icons import BOLT
from .palette import AMBER, BLUE, CYAN, GOLD, GREEN, GREY, INK, RED, SLATE, STEEL, VIOLET, WELL, WHITE
from .shapes import box, circle, filled, mirrored, path, placed, polygon, rounded_polygon, stroked, swollen
from .sprite import Sprite

LUNG_SIZE = 280
LOBES = mirrored(path("M104 58C72 58 30 128 28 208C27 240 42 250 64 242"
                      "C84 235 122 230 123 196V92C123 70 116 58 104 58Z"), LUNG_SIZE / 2)
WINDPIPE = mirrored(path("M140 26V104Q136 122 104 136"), LUNG_SIZE / 2)
BRONCHI = mirrored(path("M104 136Q80 150 62 204M104 136Q96 122 92 102M86 154Q98 176 96 204M80 162L56 160"),
                   LUNG_SIZE / 2)


def _trough(sprite, opening, rim, thickness):
    return (swollen(opening, INK, thickness + 4) + swollen(opening, sprite.shaded(rim), thickness)
            + swollen(opening, INK, 2) + sprite.hollow(opening, WELL))


def bar_track():
    sprite = Sprite("bar_track", 128, 64, (32, 31, 32, 31))
    return sprite.draw(_trough(sprite, box(10, 10, 108, 44, 22), VIOLET, 6))


def bar_fill():
    sprite = Sprite("bar_fill", 720, 44, (22, 21, 22, 21))
    shape = box(0, 0, 720, 44, 22)
    stripes = "".join(polygon([(x, 44), (x + 24, 0), (x + 46, 0), (x + 22, 44)]) for x in range(26, 670, 48))
    return sprite.draw(sprite.face(shape, GOLD, bevel=3), filled(stripes, GOLD.lip, 0.14),
                       sprite.gloss(box(12, 5, 696, 14, 7), 0.6))


def energy_frame():
    sprite = Sprite("energy_frame", 560, 120)
    return sprite.draw(sprite.solid(box(490, 44, 34, 32, 9), STEEL, outline=4),
                       _trough(sprite, box(80, 32, 400, 56, 16), STEEL, 10),
                       sprite.solid(placed(BOLT, -16, 2, scale=2.4), GOLD, outline=2, bevel=3))


def energy_fill():
    sprite = Sprite("energy_fill", 400, 56)
    cells = [box(4 + 49.5 * i, 4, 45.5, 48, 11) for i in range(8)]
    return sprite.draw(*(sprite.face(cell, GREY, bevel=3) for cell in cells))


def _airways(sprite):
    return (stroked(BRONCHI, RED.lip, 7, 0.75) + stroked(WINDPIPE, INK, 25) + stroked(WINDPIPE, STEEL.base, 15)
            + stroked(path("M135 40h10M135 56h10M135 72h10M135 88h10"), STEEL.dark, 4))


def lung_frame():
    sprite = Sprite("lung_frame", LUNG_SIZE, LUNG_SIZE)
    smoke = filled(mirrored(circle(96, 100, 26) + circle(58, 166, 28) + circle(96, 214, 32), LUNG_SIZE / 2), WHITE, 0.4)
    return sprite.draw(swollen(LOBES, INK, 12), swollen(LOBES, STEEL.base, 7), swollen(LOBES, INK, 2),
                       filled(LOBES, sprite.shaded(SLATE)), sprite.clipped(LOBES, sprite.blurred(smoke, 5)),
                       _airways(sprite))


def lung_fill():
    """Healthy pink over the frame's smoke: the game drains it as the lungs fill."""
    sprite = Sprite("lung_fill", LUNG_SIZE, LUNG_SIZE)
    pink = RED._replace(light="#FFC4CE", base="#FF8AA5", dark="#F2557F")
    shine = mirrored(path("M84 82Q56 116 46 168"), LUNG_SIZE / 2)
    return sprite.draw(sprite.face(LOBES, pink, bevel=6), stroked(shine, WHITE, 7, 0.55), _airways(sprite))


def lung_glow():
    sprite = Sprite("lung_glow", LUNG_SIZE + 100, LUNG_SIZE + 100)
    return sprite.draw(sprite.blurred(placed(swollen(LOBES, RED.base, 32), 50, 50), 15))


def hue_bar():
    """Hue 0 lies at the bottom, as on an upright slider."""
    sprite = Sprite("hue_bar", 80, 640)
    hues = ["#%02X%02X%02X" % tuple(round(255 * part) for part in colorsys.hsv_to_rgb(1 - i / 6, 1, 1))
            for i in range(7)]
    opening = box(12, 12, 56, 616, 28)
    return sprite.draw(_trough(sprite, opening, STEEL, 7), filled(opening, sprite.downward(*hues)),
                       filled(box(21, 32, 9, 576, 4.5), WHITE, 0.45))


def hue_knob():
    sprite = Sprite("hue_knob", 120, 120)
    return sprite.draw(sprite.solid(circle(60, 56, 48), STEEL, depth=8),
                       stroked(path("M42 42h36M38 56h44M42 70h36"), STEEL.dark, 6))


def force_bar():
    sprite = Sprite("force_bar", 840, 130)
    opening = box(20, 20, 800, 90, 45)
    segments = [sprite.solid(box(20 + 160 * i, 20, 160, 90), ramp, outline=3)
                for i, ramp in enumerate((BLUE, GREEN, AMBER, GREEN, BLUE))]
    return sprite.draw(_trough(sprite, opening, GOLD, 14), sprite.clipped(opening, *segments),
                       sprite.gloss(box(44, 28, 752, 26, 13), 0.4))


def force_handle():
    sprite = Sprite("force_handle", 96, 104)
    return sprite.draw(sprite.solid(rounded_polygon([(48, -2), (98, 88), (-2, 88)], 0.2), STEEL, depth=8),
                       sprite.face(circle(48, 60, 13), CYAN, bevel=-3))


def sprites():
    return (bar_track(), bar_fill(), energy_frame(), energy_fill(), lung_frame(), lung_fill(),
            lung_glow(), hue_bar(), hue_knob(), force_bar(), force_handle())
