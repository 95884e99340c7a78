"""Ivy, the botanist: a red plait, a beret and spectacles, a long skirt, and a shining bud above her palm."""
from sprites.palette import YELLOW
from sprites.shapes import circle, ellipse, filled, stroked, twinkle

from .body import GOLD, LEATHER, at, boot, cuff, neck, resting_hand
from .face import Face
from .figure import Bend, Figure
from .pen import Tone, brush, cel, flipped, glow, line, patch, shape, tube

SKIN = Tone("#FFF8F0", "#FFE3CE", "#F2B5A0", "#BC6E60")
HAIR = Tone("#FFC48A", "#F0662E", "#C03A24", "#7A1E1A")
GREEN = Tone("#9CF0A8", "#2FB872", "#17805E", "#0B4A42")
FOREST = Tone("#4FC79A", "#177A66", "#0F5450", "#083236")
CREAM = Tone("#FFFFFF", "#FFF4DC", "#E0C2A8", "#A8806A")
LIGHT = Tone("#FFFFFF", "#E2FF8A", "#8FE04A", "#3F9A2E")
FACE = Face(SKIN, Tone("#E2FF9A", "#36BE62", "#0E5A40", "#083628"), brow=HAIR.line, lips="#E8636A",
            eyeshadow="#D9926A", jaw="heart", lid="soft", mouth="smile")

FRINGE = shape("0,-112 -56,-100 -86,-58 -92,-6 -82,36 -84,66 -70,92! -73,62 -66,26 -65,-14! -42,-34 -24,-58! -26,-46 "
               "-32,-37! -4,-52 14,-80! 30,-54 50,-36 66,-20! 70,20 62,62! 84,36 92,-8 86,-58 54,-100")


def _back_hair():
    return cel(shape("0,-100 -80,-60 -90,10 -76,70 -36,100 40,104 80,76 92,10 80,-60"), HAIR,
               filled(ellipse(0, 60, 70, 70), HAIR.line))


def _plait():
    link = cel(shape("-20,-22 2,-22 16,0 14,26! -8,16 -22,-2"), HAIR, brush(HAIR.light, 4, "-14,-12 -10,0 0,10"),
               depth=6, weight=2.2)
    course = [(70, 246), (72, 266), (74, 286), (74, 305), (74, 324), (72, 342), (70, 360), (68, 377), (66, 393),
              (64, 408)]
    links = [at((x + (7 if i % 2 else -7), y, 0, 1.12 - 0.04 * i), flipped(link) if i % 2 else link)
             for i, (x, y) in enumerate(course)]
    tuft = cel(shape("56,424! 72,424! 84,452 78,482 62,502! 64,482! 52,490! 46,456"), HAIR,
               brush(HAIR.line, 2.2, "64,434 68,460 64,484"), depth=8)
    return tuft + "".join(reversed(links)) + cel(tube("54,426 74,427", 13), GOLD, depth=3)


def _fringe():
    strands = (brush(HAIR.shade, 7, "10,-96 -6,-72 -26,-56", "-36,-72 -68,-30 -76,30", "22,-92 50,-54 76,-20")
               + brush(HAIR.light, 7, "-20,-80 -50,-62 -72,-30", "40,-80 62,-58 76,-34"))
    beret = cel(shape("-92,-52! -116,-76 -98,-116 -40,-144 30,-146 80,-120 88,-92 76,-74! 30,-94 -34,-86"), GREEN,
                brush(FOREST.base, 16, "-100,-50 -34,-90 30,-98 84,-72"),
                brush(GREEN.light, 8, "-96,-94 -66,-122 -20,-134"))
    petals = "".join(at((0, 0, 72 * i), cel(ellipse(0, -13, 8.5, 12), CREAM, depth=3, weight=1.8)) for i in range(5))
    daisy = at((66, -88), petals, cel(circle(0, 0, 7), GOLD, depth=3, weight=1.8))
    return cel(FRINGE, HAIR, strands, depth=10) + cel(tube("-14,-142 -17,-158", 9), GREEN, depth=3) + beret + daisy


def _spectacles():
    lenses = ellipse(-33, 6, 30, 27) + ellipse(42, 5, 28, 27)
    return (filled(lenses, "#FFFFFF", 0.1) + stroked(lenses, GOLD.line, 4) + stroked(lenses, GOLD.base, 1.6)
            + line(GOLD.line, 3.4, "-3,2 5,-2 14,2"))


def _freckles():
    spots = ((-46, 38), (-36, 41), (-26, 38), (-40, 47), (36, 38), (46, 40), (55, 36), (49, 46))
    return filled("".join(circle(x, y, 1.6) for x, y in spots), SKIN.line, 0.7)


def _skirt():
    outline = shape("-46,466! -72,520 -96,610 -122,720 -152,820! -120,844 -84,846! -48,864 -6,860! 36,868 76,850! "
                    "114,848 146,822! 118,720 94,610 72,520 46,466!")
    pleats = patch(GREEN.shade, "-26,500! -60,680 -84,850! -58,866! -48,680", "4,520! -2,700 -6,866! 20,870! 12,700",
                   "32,500! 56,680 76,856! 102,856! 70,680")
    border = line(GOLD.base, 6, "-150,796 -84,824 -4,838 76,828 146,798")
    leaves = "".join(at((x, y, -x / 6), patch(CREAM.base, "0,10! -7,-2 0,-16! 7,-2"))
                     for x, y in ((-116, 782), (-76, 798), (-32, 808), (34, 808), (72, 800), (110, 784)))
    petticoat = "".join(circle(x, 866 - x * x / 520, 17) for x in range(-126, 127, 28))
    shine = brush(GREEN.light, 9, "-54,530 -78,630 -100,730", opacity=0.6)
    return cel(petticoat, CREAM, depth=5) + cel(outline, GREEN, pleats, border, leaves, shine, depth=18)


def _legs():
    footwear = boot(LEATHER, LEATHER)
    stocking = cel(tube("0,-190 0,-110", 50, 52), FOREST)
    return at((52, 982, -7), stocking, footwear) + at((-22, 990, -2), flipped(stocking + footwear))


def _bodice():
    blouse = cel(shape("-24,284! 0,300 25,284! 52,296 76,308! 70,350 70,388 54,430 46,476! -46,476! -54,430 "
                       "-70,388 -70,350 -76,308! -52,296"), CREAM)
    waistcoat = cel(shape("-44,293! -62,300! -62,344 -72,386 -56,430 -50,470 -56,492! -18,506! 0,486! 18,506! "
                          "56,492! 50,470 56,430 72,386 62,344 62,300! 44,293! 32,350 0,396! -32,350"), FOREST,
                    line(FOREST.line, 2.4, "0,396 0,486"),
                    brush(FOREST.light, 6, "-50,350 -54,384 -42,420", opacity=0.7),
                    brush(FOREST.line, 2.4, "-44,462 -30,466 -18,466", "18,466 30,466 44,462"))
    buttons = cel("".join(circle(0, y, 5) for y in (412, 438, 464)), GOLD, depth=2, weight=1.6)
    collar = shape("-23,276! 0,302! -14,322 -34,318 -38,294")
    bow = shape("0,312! -10,336 -16,362! -4,354! 0,336! 6,356! 17,360! 10,336")
    return (blouse + waistcoat + buttons + cel(bow, HAIR, depth=3, weight=2) + cel(collar, CREAM, depth=4, weight=2)
            + flipped(cel(collar, CREAM, depth=4, weight=2)) + cel(circle(0, 307, 7.5), GOLD, depth=3, weight=2))


def _offering_sleeve():
    outline = shape("-58,302! -88,304 -106,336 -112,380 -120,420! -144,412 -166,396! -182,426! -162,458 -128,478 "
                    "-96,472 -76,430 -58,370!")
    folds = brush(CREAM.line, 2.4, "-121,418 -110,432 -108,448", "-168,414 -152,424 -140,440",
                  "-78,312 -88,332 -88,352")
    return cel(outline, CREAM, folds, depth=14)


def _upturned_hand():
    """Its wrist is at the origin and it points to the left."""
    outline = (shape("8,-12! -16,-14 -40,-10! -44,8! -22,15 8,12!") + tube("-34,2 -60,2 -80,-8", 16, 12, 8)
               + tube("-14,-8 -28,-22 -44,-28", 17, 12, 8))
    behind = cel(tube("-34,-4 -56,-8 -71,-20", 13, 11, 8), SKIN, depth=4)
    return behind + cel(outline, SKIN, brush(SKIN.line, 1.8, "-16,-4 -28,-6 -38,-12"), depth=4)


def _hanging_sleeve():
    outline = shape("58,302! 88,304 108,338 116,400 132,460 150,520 142,556! 112,562! 96,530 84,460 58,380!")
    return cel(outline, CREAM, brush(CREAM.line, 2.4, "90,446 102,440 114,442", "122,520 128,540 126,556"), depth=14)


def _light():
    leaf = cel(shape("0,6! -16,-2 -26,-22! -6,-16"), LIGHT, depth=4, weight=2)
    bud = cel(shape("0,4! -9,-14 0,-38! 9,-14"), LIGHT, depth=4, weight=2)
    motes = filled(twinkle(-32, -44, 9) + twinkle(32, -34, 6) + twinkle(22, 18, 5), LIGHT.light)
    return glow(circle(0, -10, 64), "#7DFF7A", 0.75) + bud + leaf + flipped(leaf) + motes


def figure():
    ivy = Figure("ivy", head=(-4, 176, -5, 1.02), backdrop=YELLOW)
    ivy.swing("plait", "chest", 72, 300, 3.5).swing("locks", "head", -4, 170, 2.5)
    ivy.swing("skirt", "hips", 0, 520, 2.2, lag=0.4).swing("far_arm", "chest", 76, 324, 2, lag=0.25)
    ivy.swing("forearm", "chest", -104, 446, 5, lag=0.05).swing("hand", "forearm", -186, 404, 6, lag=0.18)
    ivy.bone("light", "forearm", -222, 330).sway("light", "y", 9, cycles=3).sway("light", "turn", 8, cycles=2, lag=0.3)
    hanging = at((130, 578, 168, 0.92), resting_hand(SKIN), cuff(FOREST, 37)) + _hanging_sleeve()

    ivy.on_head("hair", _back_hair())
    ivy.part("legs", "root", _legs(), Bend("hips", (0, 1000), (0, 600)))
    ivy.part("skirt", "hips", _skirt(), Bend("skirt", (0, 520), (0, 860)))
    ivy.part("far_arm", "chest", hanging, Bend("far_arm", (90, 330), (100, 420)))
    ivy.part("hand", "forearm", at((-190, 401, 14), _upturned_hand()) + at((-191, 401, -62), cuff(FOREST, 39)),
             Bend("hand", (-186, 404), (-210, 394)))
    ivy.part("sleeve", "chest", _offering_sleeve(), Bend("forearm", (-108, 440), (-146, 440)))
    ivy.body(neck(SKIN), _bodice())
    ivy.part("plait", "head", _plait(), Bend("plait", (0, 250), (0, 340)))
    ivy.on_head("head", FACE.head(FRINGE, _freckles()))
    ivy.eyes(FACE, blinks=(1.1, 4.2, 6.8))
    ivy.on_head("spectacles", _spectacles())
    ivy.on_head("fringe", _fringe(), Bend("locks", (0, 200), (0, 280)))
    return ivy.part("light", "light", at((-226, 326), _light()))
