"""Icons: a model framed, photographed and developed into a transparent picture."""
from dataclasses import dataclass
from typing import Callable, Optional

import numpy as np
from PIL import Image
from scipy.ndimage import gaussian_filter

from .space import rotation
from .studio import photograph

ICON_PIXELS = 384
# Rendering larger and shrinking after tone mapping gives clean edges and averages the noise away.
OVERSAMPLING = 2
SAMPLES = 32
MARGIN = 1.06
GAMMA = 2.2
SHOULDER = 0.6
OVERFLOW_TO_WHITE = 0.06
BLOOM_THRESHOLD, BLOOM_GAIN, BLOOM_RADIUS = 1.2, 0.3, 0.009


@dataclass(frozen=True)
class Icon:
    """How a model poses. It spins about its own y axis, rolls anticlockwise in the picture, then yaws and pitches.

    A positive spin or yaw shows its right side, and a positive pitch its top.
    `subject` returns the model to show, when that is not the recipe's own.
    """
    yaw: float = 25
    pitch: float = 15
    roll: float = 0
    spin: float = 0
    subject: Optional[Callable] = None

    @property
    def view(self):
        turn = rotation((-self.pitch, 0, 0)) * rotation((0, self.yaw, 0)) * rotation((0, self.spin, self.roll))
        return turn.as_matrix()


def render_icon(batches, icon, pixels=ICON_PIXELS, samples=SAMPLES):
    points = (np.concatenate([batch.model_positions for batch in batches]) @ icon.view.T)[:, :2]
    low, high = points.min(axis=0), points.max(axis=0)
    light = photograph(batches, icon.view, (low + high) / 2, (high - low).max() * MARGIN, pixels * OVERSAMPLING,
                       samples)
    return _develop(light).resize((pixels, pixels), Image.LANCZOS).convert("RGBA")


def _develop(light):
    colour = light[..., :3].clip(0)
    shown = _tone_map(colour + _bloom(colour))
    # Added light has no coverage of its own, so it is given just enough to carry its colour.
    alpha = np.maximum(light[..., 3:].clip(0, 1), shown.max(axis=2, keepdims=True))
    encoded = (shown / np.maximum(alpha, 1e-6)) ** (1 / GAMMA) * alpha
    return Image.fromarray(np.rint(np.dstack([encoded, alpha]) * 255).astype(np.uint8), "RGBa")


def _bloom(colour):
    """Only strongly coloured light spreads, so lamps glow and highlights stay crisp."""
    peak = colour.max(axis=2, keepdims=True)
    excess = (peak - colour.min(axis=2, keepdims=True) - BLOOM_THRESHOLD).clip(0, 3)
    radius = BLOOM_RADIUS * len(colour)
    return gaussian_filter(colour / np.maximum(peak, 1e-6) * excess, (radius, radius, 0)) * BLOOM_GAIN


def _tone_map(colour):
    colour = colour + (colour.max(axis=2, keepdims=True) - 1).clip(0) * OVERFLOW_TO_WHITE
    headroom = 1 - SHOULDER
    return np.minimum(colour, SHOULDER) + headroom * np.tanh((colour - SHOULDER).clip(0) / headroom)
