"""Surfaces. Colours are written as sRGB hex and held as linear light."""
from dataclasses import dataclass
from typing import Callable, Optional


@dataclass(frozen=True)
class Material:
    name: str
    colour: tuple
    metallic: float = 0.0
    roughness: float = 0.5
    opacity: float = 1.0
    emission: tuple = (0.0, 0.0, 0.0)
    strength: float = 0.0
    is_halo: bool = False
    # Maps a vertex's position in the model to a grey or an RGB multiplier of the colour, for gradients.
    paint: Optional[Callable] = None

    @property
    def is_opaque(self):
        return self.opacity == 1 and not self.is_halo


def linear(colour):
    channels = (int(colour[start:start + 2], 16) / 255 for start in (1, 3, 5))
    return tuple(value / 12.92 if value < 0.04045 else ((value + 0.055) / 1.055) ** 2.4 for value in channels)


def metal(name, colour, roughness=0.35, metallic=1.0, paint=None):
    return Material(name, linear(colour), metallic, roughness, paint=paint)


def plastic(name, colour, roughness=0.5, paint=None):
    return Material(name, linear(colour), 0.0, roughness, paint=paint)


def glass(name, colour, opacity=0.25, roughness=0.08):
    return Material(name, linear(colour), 0.0, roughness, opacity)


def emissive(name, colour, strength=3.0):
    """A lamp. Its own colour is dim, so that the scene's lights do not wash the glow out."""
    light = linear(colour)
    return Material(name, tuple(value / 5 for value in light), emission=light, strength=strength)


def halo(name, colour, strength=1.0):
    """An additive shell whose light fades to nothing at its silhouette."""
    return Material(name, (0.0, 0.0, 0.0), roughness=1.0, emission=linear(colour), strength=strength, is_halo=True)
