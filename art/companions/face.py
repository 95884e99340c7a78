"""Faces, drawn around a point between the eyes and turned a little to the viewer's right."""
from dataclasses import dataclass

from sprites.shapes import circle, ellipse, filled, group, placed

from .pen import INK, Tone, brush, cel, flipped, glow, line, patch, shape, wash, within

WHITE = "#FFFFFF"
MOUTH = "#6E1438"
TONGUE = "#F2708A"
BLUSH = "#FF5F7E"
# The upper lid's curve, from the inner corner outwards.
LIDS = {"round": "-20,6 -13,-9 2,-16 17,-11 25,0", "sharp": "-21,7 -12,-7 3,-13 17,-11 26,-4",
        "soft": "-20,5 -12,-9 2,-13 17,-8 25,2"}
HALF_LID = "-20,7 -11,1 2,-2 16,-2 25,0"
SHUT_LID = "-20,6 -10,10 3,11 16,7 25,0"
LOWER_LID = "19,9 4,14 -11,12"
JAWS = {"heart": "-73,4 -65,37 -42,66 -10,86 7,90 24,83 52,58 69,28 73,-2",
        "round": "-74,4 -69,38 -48,68 -14,86 7,89 28,83 57,60 72,28 74,-2",
        "oval": "-72,4 -66,38 -45,68 -12,88 7,92 26,86 53,61 68,30 72,-2"}


def _laugh(lips):
    opening = shape("-17,47! 6,50 28,45! 21,59 6,66 -9,60")
    inside = patch(TONGUE, "-6,66 6,59 20,63 8,72") + patch(WHITE, "-20,42! 30,40! 26,51! 6,56 -15,53!")
    return (patch(lips, "-19,46! 0,45.5 6,47! 12,45 30,44! 23,62 6,72 -11,63") + filled(opening, MOUTH)
            + within(opening, inside) + brush(INK, 2.4, "-21,45 -10,48.5 6,50 20,48 32,43")
            + brush(WHITE, 2, "0,68.5 5,69.3 11,68.5", opacity=0.6))


def _grin(lips):
    teeth = shape("-19,47! 6,51 30,45! 21,58 6,62 -9,59")
    return (patch(lips, "-22,46! -1,44 6,46! 13,43.5 33,44! 24,62 6,71 -12,64") + filled(teeth, WHITE)
            + brush(MOUTH, 2.2, "-20,47 -9,59.5 6,63 21,58.5 31,45")
            + brush(INK, 2.6, "-24,45 -10,49 6,51 21,48.5 35,42")
            + brush(WHITE, 2.2, "-1,66.5 5,67.5 12,66.5", opacity=0.55))


def _smile(lips):
    return (patch(lips, "-17,49! -1,50 6,52! 13,49.5 29,46! 20,60.5 6,66 -8,62")
            + brush(MOUTH, 3.2, "-21,46 -9,54 6,56.5 21,52.5 33,43")
            + brush(WHITE, 2.4, "1,61 6,62 12,60.5", opacity=0.65))


def _beam(lips):
    teeth = shape("-13,49! 6,52 25,47! 18,57 6,60 -5,58")
    return (patch(lips, "-16,48! 0,47 6,48.5! 12,46.5 28,46! 20,61 6,68 -8,62") + filled(teeth, MOUTH)
            + within(teeth, patch(WHITE, "-14,44! 26,44! 20,54! 6,57.5 -8,55!"))
            + brush(MOUTH, 2.6, "-20,45.5 -8,50.5 6,52 19,49.5 32,43")
            + brush(WHITE, 2.2, "1,64 6,64.8 12,63.5", opacity=0.6))


MOUTHS = {"laugh": _laugh, "grin": _grin, "smile": _smile, "beam": _beam}


@dataclass(frozen=True)
class Face:
    skin: Tone
    iris: Tone
    brow: str
    lips: str
    eyeshadow: str
    jaw: str
    lid: str
    mouth: str

    def head(self, fringe, *marks):
        """`fringe` is the shape of the hair in front, which casts a shadow."""
        skin = self.skin
        ear = cel(shape("66,2 75,-5 82,3 79,22 71,33 64,30"), skin, brush(skin.line, 2.2, "73,7 77,5 75,20"), depth=4)
        cheeks = glow(ellipse(-40, 35, 27, 17) + ellipse(49, 33, 23, 16), BLUSH, 0.42)
        nose = (patch(skin.shade, "10,10! 16,29 12,35 4,35! 10,29") + brush(skin.line, 2.4, "3,34 9,35.5 15,31")
                + filled(ellipse(5, 26, 2.6, 3.6), skin.light))
        outline = shape(f"{JAWS[self.jaw]} 70,-55 0,-100 -70,-55")
        return (ear + placed(flipped(ear), -2) + cel(outline, skin, placed(filled(fringe, skin.shade), 2, 9), cheeks,
                                                      nose, MOUTHS[self.mouth](self.lips), *marks, depth=7))

    def eyes(self):
        """Open, half shut and shut."""
        return [self._pair(lid) for lid in (LIDS[self.lid], HALF_LID, SHUT_LID)]

    def _pair(self, lid):
        near = placed(flipped(self._eye(lid, mirror=-1)), -32, 3)
        far = group(self._eye(lid, mirror=1), transform="translate(41 2) scale(0.92 1)")
        return near + far

    def _eye(self, lid, mirror):
        corner_y = float(lid.rsplit(",", 1)[1])
        brow = patch(self.brow, "-19,-27! -17,-32! 10,-38 29,-28! 10,-33")
        shadow = glow(ellipse(7, -7, 30, 19), self.eyeshadow, 0.8)
        wing = placed(patch(INK, "13,-9! 24,-6 35,-11! 29,-1 22,5!"), y=corner_y * 0.6)
        lashes = brush(INK, 6.4, lid) + placed(brush(INK, 4, lid), 1.5, -1.6) + wing
        if lid == SHUT_LID:
            return brow + shadow + brush(INK, 6.5, lid) + brush(INK, 4, "12,9 24,3 34,-4", "16,7 23,9 29,8")
        opening = shape(f"{lid.replace(' ', '! ', 1)}! {LOWER_LID}")
        lid_shadow = placed(line(INK, 9, lid, opacity=0.28), y=2)
        ball = filled(opening, WHITE) + within(opening, self._iris(), lid_shadow, self._glints(mirror))
        crease = brush(self.skin.line, 1.7, "-14,-16 2,-22.5 19,-18")
        return brow + shadow + crease + ball + brush(INK, 2.2, "25,1 19,9.5 6,14.5 -5,14", opacity=0.85) + lashes

    def _iris(self):
        disc = ellipse(0.5, -1, 12.6, 15)
        return filled(ellipse(0.5, -1, 14, 16.4), self.iris.line) + filled(disc, self.iris.base) + within(
            disc, glow(ellipse(0.5, 11, 14, 11), self.iris.light), wash(self.iris.shade, -8, 5),
            filled(ellipse(0.5, -2, 5.8, 7.6), INK))

    @staticmethod
    def _glints(mirror):
        return filled(circle(-5.5 * mirror, -5, 4.2) + circle(6.5 * mirror, 6, 1.9), WHITE)
