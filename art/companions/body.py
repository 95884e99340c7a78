"""What the companions share below the face: hands, shoes and the neck."""
from sprites.shapes import circle, filled, placed

from .pen import Tone, brush, cel, line, patch, shape, tube

WHITE_CLOTH = Tone("#FFFFFF", "#F7F6FF", "#B9B6E6", "#7F79BE")
DARK_CLOTH = Tone("#6A5FB5", "#3C3278", "#282058", "#17113A")
LEATHER = Tone("#D9925A", "#A55A35", "#73371F", "#48200F")
GOLD = Tone("#FFF3A6", "#FFC62B", "#E58A12", "#9C500A")
STEEL = Tone("#FFFFFF", "#D5DCF5", "#8F99CC", "#565C99")

# Every hand has its wrist at the origin, points up, and has its thumb on the right.
WRIST = tube("0,8 0,-8", 25, 24)
PALM = shape("-12,0 -19,-20 -21,-42 -4,-50 17,-47 21,-24 12,0")


def _finger(points, width=11.5):
    return tube(points, width, width * 0.95, width * 0.76)


def open_hand(skin):
    fingers = (_finger("-16,-38 -25,-55 -31,-69", 10) + _finger("-7,-43 -12,-66 -15,-85")
               + _finger("3,-45 3,-70 3,-92") + _finger("13,-42 18,-65 21,-85")
               + tube("8,-12 26,-26 39,-43", 21, 13, 9))
    creases = brush(skin.line, 1.8, "14,-33 5,-23 4,-9", "-14,-34 -4,-37 6,-36", opacity=0.7)
    return cel(WRIST + PALM + fingers, skin, creases, depth=3.5)


def peace_hand(skin):
    raised = _finger("0,-44 -5,-70 -10,-94", 12.5) + _finger("12,-42 20,-66 27,-88", 12.5)
    folded = [tube("-19,-43 -13,-27", 11, 9), tube("-10,-51 -4,-29", 12, 10), tube("16,-15 16,-30 3,-39", 15, 12, 10)]
    return cel(WRIST + PALM + raised, skin, depth=3.5) + "".join(cel(f, skin, depth=3, weight=1.6) for f in folded)


def resting_hand(skin):
    """Seen from the back, with the fingers nearly together: on a hip, or hanging."""
    fingers = (_finger("-15,-36 -21,-54 -22,-70", 10) + _finger("-7,-40 -9,-62 -7,-81") + _finger("3,-42 2,-65 4,-86")
               + _finger("12,-40 14,-61 17,-80") + tube("8,-12 22,-28 28,-47", 18, 12, 9))
    gaps = brush(skin.line, 2, "-13,-44 -15,-56 -14,-70", "-2,-47 -3,-64 -1,-82", "8,-47 8,-62 10,-78")
    return cel(WRIST + shape("-12,0 -19,-36 -4,-48 17,-42 12,0") + fingers, skin, gaps, depth=3.5)


def fist(skin, held):
    """Closed round something upright, whose grip is at its own origin."""
    fingers = [tube(f"{left},{y} {left + 25},{y + 2}", 12, 11)
               for left, y in ((-16, -18), (-20, -29), (-21, -40), (-19, -51))]
    thumb = tube("12,-16 20,-38 10,-56", 20, 15, 11)
    return (cel(WRIST + shape("-12,0 -18,-24 -14,-52 14,-52 22,-26 12,0"), skin, depth=4) + at((-2, -36), held)
            + cel(WRIST + thumb + shape("-12,0 -14,-14 14,-24 12,0"), skin, depth=5, weight=2.2)
            + "".join(cel(finger, skin, depth=3, weight=1.8) for finger in fingers))


def neck(skin):
    """With enough of the chest to fill any collar."""
    outline = shape("-21,225! 23,225! 22,272 31,292 60,306! 40,360! -40,360! -60,304! -30,290 -21,270")
    return cel(outline, skin, patch(skin.shade, "-30,220! 30,220! 30,286! 4,283 -30,262!"),
               brush(skin.line, 1.8, "-30,305 -18,306 -7,311", "9,311 20,307 32,307", opacity=0.7), depth=5)


def shoe(upper, toe, sole, laces):
    """The ankle is at the origin, the toe points to the right and towards the viewer, and the ground is 84 below."""
    outline = shape("-22,-16! 0,-12 22,-17! 24,12 36,34 54,51 58,70! 18,78 -25,68! -27,42 -22,14")
    cap = cel(shape("10,76! 16,54 34,43 52,44! 70,80!"), toe, brush(toe.light, 4, "22,57 31,50 42,50"), depth=5,
              weight=1.6)
    details = (cap + brush(upper.line, 2.2, "-3,-12 -1,20 10,48") + filled(circle(-13, 16, 5.5), laces)
               + line(laces, 3.6, "3,2 19,0", "4,13 21,10", "7,24 26,20", "12,35 31,29"))
    tread = shape("-28,56! 14,68 59,61! 62,73 54,83 16,87 -27,74!")
    return cel(outline, upper, details, depth=8) + cel(tread, sole, brush(sole.line, 2, "-26,67 15,79 60,72"), depth=4)


def boot(leather, trim):
    """A slim boot with a heel, placed as a shoe is; its shaft ends 120 above the ankle."""
    outline = shape("-29,-122! 0,-112 29,-124! 26,-70 18,-16 19,14 30,42 45,64 44,78 22,81 0,68 -9,56! -10,72! -22,70! "
                    "-24,36 -18,4 -21,-40")
    sole = line(trim.shade, 9, "-26,40 -18,72") + line(trim.base, 8, "-8,58 2,72 22,82 48,77")
    shine = brush(leather.light, 6, "-13,-96 -9,-55 -6,-16", "10,38 18,53 27,64")
    creases = brush(leather.line, 2, "-14,6 0,13 15,9", "-8,20 4,24 17,21")
    cuff = shape("-32,-128! 0,-119 32,-130! 31,-106! 0,-95 -31,-104!")
    return cel(outline, leather, sole, shine, creases, depth=10) + cel(cuff, trim, depth=8)


def cuff(tone, width=40):
    """A ribbed band round a wrist, placed as the hand is."""
    half = width / 2
    ribs = brush(tone.line, 1.8, *(f"{x},2 {x},22" for x in (-half / 2, 0, half / 2)))
    return cel(shape(f"{-half + 2},2! 0,0 {half - 2},2! {half},24! 0,26 {-half},24!"), tone, ribs, depth=6)


def at(place, *drawings):
    """`place` is x, y, and optionally a clockwise turn and a scale."""
    return placed("".join(drawings), *place)
