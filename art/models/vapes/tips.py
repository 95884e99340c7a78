"""Drip tips: the mouthpieces that stand on a tank."""
from ..fittings import CHROME, GOLD, ROUND, RUBBER, STEEL, band, barrel, gradient, knurl, swell
from ..kit import Model, cylinder, lathe, metal, plastic, recipe, spline


def tip(*shapes):
    model = Model()
    model.node("Tip").add(*shapes)
    return model


def mouthpiece(wall, bore, material):
    """A hollow, smooth-lipped tube through the (height, radius) points of its outer wall."""
    (bottom, _), (top, lip) = wall[0], wall[-1]
    profile = [*spline(wall, 10), (top + 5, lip - 4), (top + 5, bore + 3), (top, bore), (bottom, bore * 0.6)]
    return lathe(profile, material, ROUND, bevel=0, closed=True)


@recipe("tips")
def bore():
    resin = plastic("Resin", "#ffffff", 0.18, gradient(10, 110, "#6a2cff", "#ff4fb0", "#ffc05a", slant=0.4))
    return tip(knurl(62, 0, 24, CHROME, 20), band(55, 26, RUBBER),
               mouthpiece([(22, 56), (55, 52), (85, 57), (105, 58)], 42, resin))


@recipe("tips")
def flute():
    anodised = metal("Anodised", "#38b6ff", 0.28)
    return tip(barrel(52, 0, 14, STEEL), barrel(30, 14, 60, RUBBER), barrel(47, 21, 28, anodised, 2).repeated(3, y=13),
               mouthpiece([(58, 39), (90, 30), (120, 29), (138, 32)], 19, CHROME))


@recipe("tips")
def bell():
    pearl = plastic("Pearl", "#fff3f0", 0.2)
    return tip(lathe([(0, 56), (12, 56), (28, 36)], GOLD, ROUND), band(36, 34, CHROME, 8),
               mouthpiece([(30, 32), (60, 32), (95, 42), (122, 56)], 41, pearl), band(55, 121, GOLD, 5))


@recipe("tips")
def whistle():
    amber = plastic("Amber", "#ffffff", 0.2, gradient(30, 140, "#e8431c", "#ffb52e"))
    beak = swell([(28, 46, 46), (55, 47, 38), (90, 50, 21), (122, 52, 16), (134, 53, 19), (141, 47, 14)], amber, 14)
    return tip(barrel(54, 0, 18, STEEL), barrel(49, 18, 30, GOLD),
               beak.cut(cylinder(36, 120, 150, RUBBER, bevel=0).scaled(z=0.2)))
