"""Spent cases. Dozens fly at once, so each is only a handful of faces."""
from .kit import Model, lathe, metal, plastic, recipe

BRASS = metal("Brass", "#f0c060", 0.28)
HULL = plastic("Hull", "#d8322e", 0.4)
SIDES = 11


def shell(*parts):
    model = Model()
    model.node("Shell").add(*(lathe(profile, material, SIDES, bevel=0) for profile, material in parts))
    return model


@recipe("shells")
def pistol():
    return shell(([(-30, 15), (-26, 15), (-25, 11.5), (-20, 15), (30, 14.5), (30, 12.5), (0, 12)], BRASS))


@recipe("shells")
def rifle():
    return shell(([(-48, 13), (-45, 13), (-44, 10), (-39, 13), (24, 12), (33, 8), (48, 8), (48, 6.5), (30, 6)], BRASS))


@recipe("shells")
def shotgun():
    return shell(([(-45, 21), (-41, 21), (-41, 18.5), (-20, 18.5)], BRASS),
                 ([(-22, 17.5), (45, 17.5), (45, 15), (5, 15)], HULL))
