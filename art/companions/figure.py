"""A companion being put together: her bones, the pictures that they move, and her idle.

She is drawn with y down, x = 0 in her middle and the ground at y = GROUND. The rig that the game reads is in pixels,
with y up and the origin between her feet.
"""
from typing import NamedTuple

from sprites.shapes import ellipse

from .body import at
from .pen import INK, glow

GROUND = 1070
PIXELS_PER_UNIT = 1.4  # So that she is sharp on the tallest screen.
IDLE_SECONDS = 8
BREATHS = 3
OPEN, HALF, SHUT = range(3)
BLINK = ((0, HALF), (0.04, SHUT), (0.13, HALF), (0.19, OPEN))


class Bend(NamedTuple):
    """A bone takes over a picture gradually between two points. Each bend acts only within the one before it."""
    bone: str
    start: tuple
    end: tuple


class Part(NamedTuple):
    name: str
    drawings: list
    bone: str
    bends: tuple


def point(x, y):
    return [round(x * PIXELS_PER_UNIT, 2), round((GROUND - y) * PIXELS_PER_UNIT, 2)]


class Figure:
    """Starts with the spine that every companion has, which sways and breathes.

    `head` places her face, and `backdrop` is the ramp behind her portrait.
    """

    def __init__(self, name, head, backdrop):
        self.name, self.head, self.backdrop = name, head, backdrop
        self.bones, self.parts, self.tracks = [{"name": "root", "at": [0, 0]}], [], []
        self.part("shadow", "root", glow(ellipse(0, GROUND - 10, 210, 38), INK, 0.85))
        self.bone("hips", "root", 0, 560).sway("hips", "x", 5, cycles=1).sway("hips", "y", 1.2, BREATHS, lag=0.05)
        self.bone("chest", "hips", 0, 470).sway("chest", "turn", 1.4, cycles=1, lag=0.04)
        self.sway("chest", "y", 2.6, BREATHS).sway("chest", "scaleX", 0.008, BREATHS, about=1)
        self.bone("head", "chest", 0, 255).sway("head", "turn", 2.6, cycles=2, lag=0.15)

    def bone(self, name, parent, x, y):
        self.bones.append({"name": name, "parent": parent, "at": point(x, y)})
        return self

    def part(self, name, bone, drawing, *bends):
        """Parts are stacked from back to front."""
        self.parts.append(Part(name, [drawing], bone, bends))
        return self

    def body(self, *drawings):
        return self.part("body", "root", "".join(drawings), Bend("hips", (0, 1000), (0, 600)),
                         Bend("chest", (0, 520), (0, 400)))

    def on_head(self, name, drawing, *bends):
        return self.part(name, "head", at(self.head, drawing), *bends)

    def eyes(self, face, blinks):
        """She blinks at each of these times."""
        self.parts.append(Part("eyes", [at(self.head, pair) for pair in face.eyes()], "head", ()))
        keys = [[round(start + delay, 2), picture] for start in blinks for delay, picture in BLINK]
        self.tracks.append({"part": "eyes", "keys": keys})
        return self

    def keys(self, bone, channel, *keys):
        """Each key is a time and a value. Turns are anticlockwise degrees."""
        unit = PIXELS_PER_UNIT if channel in ("x", "y") else 1
        scaled = [[time, round(value * unit, 3)] for time, value in keys]
        self.tracks.append({"bone": bone, "channel": channel, "keys": scaled})
        return self

    def sway(self, bone, channel, reach, cycles, lag=0, about=0):
        """To and fro, `cycles` times in the idle and late by the fraction `lag` of one."""
        times = [round((i / 2 + lag) % cycles * IDLE_SECONDS / cycles, 3) for i in range(2 * cycles)]
        return self.keys(bone, channel, *sorted((time, about + reach * (-1) ** i) for i, time in enumerate(times)))

    def swing(self, name, parent, x, y, degrees, cycles=2, lag=0.3):
        """A bone that turns to and fro, as hair and cloth do behind the movement that they follow."""
        return self.bone(name, parent, x, y).sway(name, "turn", degrees, cycles, lag)
