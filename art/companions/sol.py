"""Sol, the mechanic: a cloud of curls, goggles, orange overalls and a spanner."""
import math

from sprites.palette import CYAN
from sprites.shapes import circle, ellipse, filled, polar, stroked

from .body import DARK_CLOTH, GOLD, LEATHER, STEEL, WHITE_CLOTH, at, cuff, fist, neck, resting_hand, shoe
from .face import Face
from .figure import Bend, Figure
from .pen import INK, Tone, brush, cel, flipped, line, patch, shape, tube

SKIN = Tone("#E6AC7C", "#B9764A", "#8F5036", "#5A2A20")
HAIR = Tone("#D97A94", "#7E3152", "#531B42", "#2B0E2C")
DENIM = Tone("#FFCB70", "#FF8F26", "#E05A1A", "#99330F")
MINT = Tone("#C6FFE8", "#3DE8AE", "#0FAE94", "#096563")
FACE = Face(SKIN, Tone("#FFE98A", "#E0901C", "#6B2E0C", "#3A1608"), brow=HAIR.line, lips="#A82E48",
            eyeshadow="#F2A83A", jaw="round", lid="round", mouth="grin")

FRINGE = shape("0,-112 -60,-98 -84,-50 -78,-6! -68,-18 -66,-34! -52,-42 -48,-56! -30,-56 -20,-66! -2,-58 14,-66! "
               "30,-56 48,-58! 54,-42 66,-36! 68,-20 78,-8! 84,-50 60,-98")


def _curl(x, y, turn, paint):
    return at((x, y, turn), brush(paint, 5, "-13,5 -7,-8 7,-9 12,2 4,8"))


def _curls():
    puffs = [(*polar(0, -36, 104 + 5 * math.sin(angle), angle), angle) for angle in range(-138, 139, 23)]
    outline = circle(0, -36, 110) + "".join(circle(x, y, 31) for x, y, _ in puffs)
    coils = "".join(_curl(x, y, angle, HAIR.light if -110 < angle < 50 else HAIR.line) for x, y, angle in puffs)
    return cel(outline, HAIR, filled(ellipse(4, 14, 92, 96), HAIR.shade), coils, depth=16)


def _goggles():
    strap = cel(tube("-90,-44 -62,-80 0,-96 62,-80 90,-44", 16, 22, 16), MINT, depth=5)
    glass = cel(ellipse(0, 0, 21, 18), MINT, brush("#FFFFFF", 5, "-14,2 -9,-8 2,-12"), depth=7, weight=1.6)
    lens = cel(ellipse(0, 0, 30, 26), GOLD, glass, depth=4)
    return filled(FRINGE, HAIR.shade) + strap + at((-27, -94, -8), lens) + at((37, -94, 8), lens)


def _earrings():
    hoops = circle(-79, 48, 17) + circle(77, 48, 17)
    return stroked(hoops, INK, 9) + stroked(hoops, GOLD.base, 4.5)


def _shirt():
    outline = shape("-30,290! -20,312 0,320 22,312 32,291! 58,298 82,308! 74,350 74,390 60,432 56,490! -56,490! "
                    "-60,432 -74,390 -74,350 -82,306! -56,297")
    stripes = line(MINT.base, 9, *(f"-90,{y} 0,{y + 8} 90,{y}" for y in range(334, 480, 26)))
    return cel(outline, WHITE_CLOTH, stripes)


def _overalls():
    outline = shape("-44,360! 0,364 44,360! 46,420 58,462! 72,504 94,560 102,630 104,710 106,780 118,850 122,930! "
                    "58,938! 48,860 38,795 20,710 6,640 0,616! -6,640 -20,710 -36,795 -46,860 -54,938! -118,930! "
                    "-114,850 -104,780 -102,710 -100,630 -92,560 -72,504 -58,462! -46,420")
    pocket = cel(shape("-25,388! 25,388! 24,424! 0,436! -24,424!"), DENIM, filled(circle(0, 409, 8), GOLD.light),
                 depth=4, weight=1.6)
    patches = cel(shape("-92,756! -44,764! -46,822! -96,814!"), MINT, depth=6, weight=1.6) + cel(
        shape("58,640! 108,634! 110,704! 64,710!"), DENIM, line(DENIM.line, 2.2, "58,660 108,654"), depth=6, weight=1.6)
    creases = brush(DENIM.line, 2.6, "0,500 1,560 0,618", "0,612 -18,606 -36,592", "48,790 70,802 94,792",
                    "60,816 76,820 90,816",
                    "-106,896 -86,908 -64,904", "62,900 86,910 110,898")
    shine = brush(DENIM.light, 13, "-68,590 -74,660 -72,740", "34,610 42,690 54,760", opacity=0.6)
    turn_ups = shape("-123,920! -86,930 -50,928! -52,958! -88,961 -124,950!",
                     "54,928! 90,930 127,920! 128,950! 92,961 56,958!")
    straps = tube("-52,300 -42,334 -34,368", 15) + tube("53,301 43,334 34,368", 15)
    return (cel(outline, DENIM, shine, pocket, patches, creases, depth=18) + cel(turn_ups, WHITE_CLOTH, depth=10)
            + cel(straps, DENIM, depth=4) + cel(circle(-34, 370, 8) + circle(34, 370, 8), STEEL, depth=3, weight=2))


def _tool_belt():
    belt = cel(shape("-66,470! 0,486 76,500! 84,524! 0,510 -75,493!"), LEATHER, depth=5)
    buckle = cel(shape("-16,479! 16,485! 12,517! -20,511!"), GOLD,
                 patch(LEATHER.shade, "-9,488! 7,491! 5,508! -11,505!"), depth=3)
    tools = cel(tube("64,520 66,484", 12, 14), MINT, depth=4) + cel(tube("84,524 92,494", 10, 12), STEEL, depth=3)
    pouch = cel(shape("48,514! 102,520! 104,570 92,584 60,582 48,568"), LEATHER,
                brush(LEATHER.line, 2.4, "48,538 76,550 104,542"), filled(circle(76, 548, 4.5), GOLD.base), depth=8)
    return belt + buckle + tools + pouch


def _spanner():
    """Gripped at the origin, with its jaws upwards."""
    outline = shape("-10,-50! 10,-50! 10,-112! 29,-126 35,-152 20,-180! 14,-148! 0,-140! -14,-148! -20,-180! -35,-152 "
                    "-29,-126 -10,-112!")
    return (cel(outline, STEEL, line(STEEL.shade, 5, "-1,-66 -1,-108"), depth=6)
            + cel(tube("0,10 0,-52", 23), MINT, depth=7))


def _raised_arm():
    outline = shape("62,312! 94,314 120,362 138,396! 146,366 166,332! 192,344! 182,396 164,440 142,452 120,436 92,396 "
                    "62,360!")
    return cel(outline, SKIN, brush(SKIN.line, 2.4, "137,392 140,410 138,424"), depth=10)


def _akimbo_arm():
    outline = shape("-62,312! -94,314 -130,360 -168,406 -174,428 -152,460 -110,496! -92,474! -114,446 -132,420! "
                    "-100,392 -62,360!")
    return cel(outline, SKIN, brush(SKIN.line, 2.4, "-130,421 -142,418 -152,420"), depth=10)


def _sleeve():
    return cel(shape("64,301! 90,311 112,332 128,358! 110,376 88,388! 64,362!"), WHITE_CLOTH,
               line(MINT.base, 11, "130,350 108,370 82,382"), depth=9)


def figure():
    sol = Figure("sol", head=(0, 178, 3, 1.02), backdrop=CYAN)
    sol.swing("curls", "head", 0, 220, 2).sway("curls", "scaleY", 0.015, cycles=3, lag=0.2, about=1)
    sol.bone("earrings", "head", 0, 210).sway("earrings", "x", 3.5, cycles=4, lag=0.3)
    sol.swing("arm", "chest", 78, 330, 2.5, lag=0.1).swing("forearm", "arm", 142, 428, 5, cycles=3, lag=0.1)
    sol.swing("hand", "forearm", 182, 328, 8, cycles=3, lag=0.22)
    work_boot = shoe(LEATHER, LEATHER, DARK_CLOTH, laces=GOLD.base)
    shin = cel(tube("0,-40 0,-10", 42, 40), DARK_CLOTH, depth=8)
    grip = flipped(fist(SKIN, _spanner())) + cuff(MINT, 37)

    sol.on_head("curls", _curls(), Bend("curls", (0, 240), (0, 60)))
    sol.part("akimbo", "chest", _akimbo_arm() + flipped(_sleeve()), Bend("hips", (-130, 380), (-130, 470)))
    sol.part("arm", "chest", _raised_arm() + _sleeve(), Bend("arm", (80, 335), (104, 360)),
             Bend("forearm", (122, 420), (158, 410)))
    sol.part("spanner", "forearm", at((185, 322, 16), grip), Bend("hand", (182, 328), (190, 306)))
    sol.body(neck(SKIN), _shirt(), at((92, 982, 0, 1.06), shin, work_boot),
             at((-88, 982, 0, 1.06), flipped(shin + work_boot)), _overalls(), _tool_belt())
    sol.part("hip_hand", "hips", at((-92, 494, 132, 0.94), flipped(resting_hand(SKIN)), cuff(MINT, 35)))
    sol.on_head("head", FACE.head(FRINGE) + _goggles())
    sol.eyes(FACE, blinks=(2.2, 5.1, 7.4))
    return sol.part("earrings", "head", at(sol.head, _earrings()), Bend("earrings", (0, 210), (0, 250)))
