"""The controls' icons: white lines of one weight with a dark outline, drawn on a grid of 48."""
from typing import NamedTuple

from .palette import INK, RED, WHITE
from .shapes import box, circle, filled, path, placed, polar, polygon, star, stroked, swollen
from .sprite import Sprite

SIZE = 128
GRID = 48
LINE = 4.8
OUTLINE = 2.1
SOFTENING = 1


class Icon(NamedTuple):
    """`lines` are stroked and `solids` filled; `marks` are cut into both. A struck icon is crossed out in red."""
    lines: str = ""
    solids: str = ""
    marks: str = ""
    struck: bool = False


def _cog():
    profile = ((-15, 13.5), (-9, 18.5), (9, 18.5), (15, 13.5))
    return polygon([polar(24, 24, radius, 45 * tooth + angle) for tooth in range(8) for angle, radius in profile])


def _cartridge(x, y, scale):
    return placed(path("M-5.5-3C-5.5-10-3-15 0-18C3-15 5.5-10 5.5-3ZM-6 1.5H6V12H-6ZM-6.5 16H6.5V18H-6.5Z"),
                  x, y, scale=scale)


BOLT = path("M28 5L11 27H22L19 43L37 20H26Z")
PHONE = box(16, 9, 16, 30, 3.5)
CAMERA = Icon(solids=box(6, 15, 36, 24, 5) + path("M15 16L19 9H29L33 16Z"),
              marks=stroked(circle(24, 26, 7), INK, 3.4))
WIRELESS = path("M6 19Q24 3 42 19M13 27Q24 17 35 27")

ICONS = {
    "settings": Icon(solids=_cog(), marks=circle(24, 24, 6.4)),
    "back": Icon(path("M39 24H10M22 11L9 24L22 37")),
    "close": Icon(path("M12 12L36 36M36 12L12 36")),
    "zoom": Icon(circle(21, 21, 13.5) + path("M31.5 31.5L41 41M16 21H26M21 16V26")),
    "zoom_back": Icon(circle(21, 21, 13.5) + path("M31.5 31.5L41 41M16 21H26")),
    "rotate": Icon(path("M8.5 21A16 16 0 0 1 35 13M39.5 27A16 16 0 0 1 13 35"),
                   path("M40 8V19H29ZM8 40V29H19Z")),
    "boost": Icon(path("M38 41V29M33 33L38 28L43 33"), placed(BOLT, x=-4)),
    "skin": Icon(solids=path("M17 8Q24 14 31 8L43 15L39 23L34 21V40H14V21L9 23L5 15Z"), marks=star(24, 26, 7.5, 3.4)),
    "background": Icon(box(6.5, 9.5, 35, 29, 5), path("M8 37L18 24L25 32L30 27L40 37Z") + circle(32, 18, 2.4)),
    "camera_on": CAMERA,
    "camera_off": CAMERA._replace(struck=True),
    "tank": Icon(box(13, 17, 22, 21, 3) + path("M11 16H37M11 40H37"), box(21, 5, 6, 10, 1) + box(14, 29, 20, 9)),
    "juice": Icon(solids=path("M24 5C30 14 37 21 37 29A13 13 0 0 1 11 29C11 21 18 14 24 5Z"),
                  marks=stroked(path("M17 29A7 7 0 0 0 23 36"), INK, 2.8)),
    "colour": Icon(solids=path("M24 6A18 18 0 0 0 24 42C30 42 25 32 32 32H35C40 32 42 28 42 23C42 14 34 6 24 6Z"),
                   marks=circle(14, 26, 3.3) + circle(17, 16, 3.3) + circle(27, 13, 3.3) + circle(34, 21, 3.3)),
    "single": Icon(solids=_cartridge(24, 24, 1)),
    "burst": Icon(solids="".join(_cartridge(x, y, 0.72) for x, y in ((11, 27), (24, 21), (37, 27)))),
    "auto": Icon(path("M24 24C20 18 17 16 13 16A8 8 0 0 0 13 32C17 32 20 30 24 24S31 16 35 16A8 8 0 0 1 35 32"
                      "C31 32 28 30 24 24Z")),
    "shake": Icon(placed(box(-7.5, -14, 15, 28, 3.5), 24, 24, turn=18)
                  + path("M6 23Q6 14 11 9M42 25Q42 34 37 39")),
    "hold": Icon(path("M12 17A10.5 10.5 0 1 1 32 17"),
                 path("M19.5 16A2.5 2.5 0 0 1 24.5 16V26L35 28Q38 29 37.5 33L36 42H21L11 32Q13 28 19.5 33Z")),
    "music": Icon(path("M19 35V12L38 8V31M19 17L38 13"), circle(14, 35.5, 6) + circle(33, 31.5, 6)),
    "sound": Icon(path("M30 18Q34 24 30 30M36 11Q46 24 36 37"), path("M6 18H13L23 9V39L13 30H6Z")),
    "vibration": Icon(PHONE + path("M8 16L5.5 21L8 27L5.5 32M40 16L42.5 21L40 27L42.5 32")),
    "torch": Icon(path("M24 5V8M12 7L14 10M36 7L34 10"), path("M14 16H34V21L29 28V43H19V28L14 21Z"),
                  box(22, 29, 4, 7, 2)),
    "screen_flash": Icon(box(12, 6, 24, 36, 4.5), placed(BOLT, 13.5, 13.5, scale=0.44)),
    "rate": Icon(solids=star(24, 25.5, 22, 10)),
    "video": Icon(solids=box(7, 20, 34, 21, 2) + placed(box(0, -7, 34, 7, 1), 7, 19, turn=-11),
                  marks=path("M20 24.5L31 30.5L20 36.5Z")
                  + stroked(path("M17 10L15 17M26 8L24 15M35 6L33 13"), INK, 3)),
    "clock": Icon(circle(24, 24, 17) + path("M24 14V24L31 28")),
    "companion": Icon(solids=path("M24 5C13 5 12 15 12 20Q12 25 9 28H39Q36 25 36 20C36 15 35 5 24 5Z"
                                  "M9 43Q10 33 24 33T39 43Z"),
                      marks=stroked(path("M17 18Q24 17 27 12Q28 16 31 18Q31 28 24 28T17 18Z"), INK, 2.2)),
    "offline": Icon(WIRELESS, circle(24, 36, 3.6), struck=True),
    "bullet": Icon(solids=placed(_cartridge(0, 0, 1.1), 24, 24, turn=40)),
    "energy": Icon(solids=BOLT),
}


def icon(name, design):
    strike = path("M9 8L39 40") if design.struck else ""
    layers = (stroked(design.lines, INK, LINE + 2 * OUTLINE), swollen(design.solids, INK, SOFTENING + OUTLINE),
              stroked(design.lines, WHITE, LINE), swollen(design.solids, WHITE, SOFTENING), filled(design.marks, INK),
              stroked(strike, INK, LINE + 2 * OUTLINE), stroked(strike, RED.base, LINE))
    return Sprite(f"icon_{name}", SIZE, SIZE).draw(placed("".join(layers), scale=SIZE / GRID))


def sprites():
    return (icon(name, design) for name, design in ICONS.items())
