"""Turns a gun's drawing into the nodes and animations that the game expects."""
from typing import NamedTuple

import numpy as np

from ..kit import Icon, Key, Model, Shape, join
from ..kit.space import apply, transform

SCREEN_ROOM = (670, 1380)
STAND_UP = np.identity(4)[[1, 0, 2, 3]]
MAGAZINE_OUT, MAGAZINE_SEATED, ACTION_RACKED, RELOAD_SECONDS = 0.25, 0.85, 1.1, 1.3
RELOAD_POSE = [
    Key(0), Key(0.08, (8, -6, 0), (0, 12, -3)), Key(MAGAZINE_OUT, (40, -20, 0), (0, 26, -8)),
    Key(0.6, (48, -24, 0), (0, 30, -9)), Key(MAGAZINE_SEATED - 0.03, (42, -22, 0), (0, 27, -8)),
    Key(MAGAZINE_SEATED + 0.02, (66, -16, 0), (0, 24, -11)), Key(0.98, (30, -12, 0), (0, 10, -5)),
    Key(ACTION_RACKED - 0.03, (14, -34, 0), (0, -8, -2)), Key(ACTION_RACKED + 0.04, (6, 12, 0), (0, -5, 1)),
    Key(RELOAD_SECONDS),
]
# Shares of a shot's length and of its kick: it peaks at once, and overshoots a little as it settles.
KICK_CURVE = [(0, 0.75), (0.12, 1), (0.4, 0.45), (0.65, 0.1), (0.85, -0.05), (1, 0)]
# How far from the centre to the muzzle the gun pivots as it climbs.
CLIMB_PIVOT = 0.5

LONG_GUN_ICON = Icon(spin=180, roll=-52, yaw=24, pitch=14)
HANDGUN_ICON = Icon(spin=180, roll=-68, yaw=26, pitch=14)


class Part(NamedTuple):
    name: str
    shape: Shape
    pivot: tuple
    shoot: list
    reload: list


class Gun:
    """A shot lasts `seconds`, throws the gun back by `kick` and lifts its muzzle by `climb` degrees."""

    def __init__(self, seconds, kick, climb):
        self.seconds, self.kick, self.climb = seconds, kick, climb
        self.body = Shape()
        self.parts = []

    def add(self, *shapes):
        self.body = join([self.body, *shapes])

    def moving(self, name, shape, pivot=(0, 0), shoot=(), reload=()):
        """Adds a moving part. Its keys are in the drawing's space, and a shot's times are shares of its length."""
        shoot = [key._replace(time=key.time * self.seconds) for key in shoot]
        self.parts.append(Part(name, shape, (*pivot, 0), shoot, list(reload)))

    def finish(self, muzzle, eject=None):
        """`muzzle` is the x of the bore's end, and `eject` the ejection port's position."""
        fit = self._fit()
        model = Model()
        pose = model.node("Pose")
        recoil = model.node("Recoil", pose)
        model.node("Body", recoil).add(self.body.transformed(fit))
        for part in self.parts:
            _mount(model, recoil, part, fit)
        model.node("Muzzle", at=tuple(apply(fit, np.array([muzzle, 0, 0]))))
        if eject:
            model.node("Eject", at=tuple(apply(fit, np.array(eject))))
        model.animate("Reload", pose, RELOAD_POSE)
        model.animate("Shoot", recoil, self._recoil_keys(model.find("Muzzle").at[1]))
        return model

    def _recoil_keys(self, muzzle_height):
        """The flash stays where it was fired, so the gun turns about a point near its muzzle to keep close to it."""
        drift = CLIMB_PIVOT * muzzle_height * np.sin(np.radians(self.climb))
        return [Key(time * self.seconds, (-drift * share, -self.kick * share, 0), (0, 0, -self.climb * share))
                for time, share in KICK_CURVE]

    def _fit(self):
        points = apply(STAND_UP, join([self.body, *(part.shape for part in self.parts)]).points)[:, :2]
        low, high = points.min(axis=0), points.max(axis=0)
        scale = (SCREEN_ROOM / (high - low)).min()
        return transform((*(low + high) * -scale / 2, 0), scale=(scale,) * 3) @ STAND_UP


def _mount(model, parent, part, fit):
    """The animations may not share a node, so the reload moves a carrier and the shot moves the part within it."""
    carrier = model.node(f"{part.name}Carrier", parent, at=tuple(apply(fit, np.array(part.pivot))))
    node = model.node(part.name, carrier).place(part.shape.transformed(fit))
    for animation, target, keys in (("Reload", carrier, part.reload), ("Shoot", node, part.shoot)):
        if keys:
            # Standing up is a reflection, which reverses every turn.
            model.animate(animation, target, [Key(key.time, fit[:3, :3] @ key.move, -STAND_UP[:3, :3] @ key.turn)
                                              for key in keys])


def cycle(travel):
    """An action that the shot has already thrown back."""
    return [Key(0, (-0.8 * travel, 0, 0)), Key(0.2, (-travel, 0, 0)), Key(0.7), Key(1)]


def spin(degrees):
    """A rotor that comes to rest after turning about the bore; `degrees` should map it onto itself."""
    return [Key(time, turn=(-degrees * share, 0, 0)) for time, share in ((0, 1), (0.3, 0.45), (0.6, 0.12), (1, 0))]


def rack(travel):
    back = (-travel, 0, 0)
    return [Key(0), Key(ACTION_RACKED - 0.16), Key(ACTION_RACKED - 0.06, back), Key(ACTION_RACKED - 0.03, back),
            Key(ACTION_RACKED), Key(RELOAD_SECONDS)]


def swap(direction, clearance, tumble=-22):
    """A magazine that slides `clearance` along an (x, y) direction to come free, swings away and returns."""
    def out(share, aside=0):
        return direction[0] * clearance * share - aside, direction[1] * clearance * share, 0

    return [Key(0), Key(0.14), Key(MAGAZINE_OUT, out(1)), Key(0.4, out(1.7, 60), (0, 0, tumble * 0.7)),
            Key(0.52, out(1.9, 90), (0, 0, tumble)), Key(0.64, out(1.5, 30), (0, 0, tumble * 0.4)), Key(0.74, out(1)),
            Key(MAGAZINE_SEATED), Key(RELOAD_SECONDS)]
