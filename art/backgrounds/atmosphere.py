"""Turns a stage's render passes into a picture. Fog and halos are worked out here, where they cost no noise."""
import numpy as np

from .paint import HEIGHT, WIDTH, blur, colour, grid, mix, noise, smoothstep, stars
from .stage import FAR, TAN_HALF_HEIGHT

AMBIENT = 2.0
HALO_DENSITY = 0.00011
HALO_CORE = 0.25


def denoise(light, guide):
    """Smooths the light between pixels that the guide shows to lie on one surface."""
    for step in (1, 2, 4):
        level = np.sqrt(blur(light, 1.5 / step))
        features = np.dstack([guide, level * 5 * step]).astype(np.float32)
        total, weights = light.copy(), np.ones((HEIGHT, WIDTH, 1), np.float32)
        for shift in [(dy * step, dx * step) for dy in (-1, 0, 1) for dx in (-1, 0, 1) if dx or dy]:
            weight = 0.7 * np.exp(-np.square(features - np.roll(features, shift, (0, 1))).sum(-1, keepdims=True))
            total += weight * np.roll(light, shift, (0, 1))
            weights += weight
        light = total / weights
    return light


def halos(lamps, distance):
    """The light that the air scatters along each line of sight: the integral of every lamp's inverse square."""
    x, y = grid(WIDTH, HEIGHT)
    rays = np.dstack([x * TAN_HALF_HEIGHT * WIDTH / HEIGHT, np.ones_like(x), y * TAN_HALF_HEIGHT])
    rays /= np.linalg.norm(rays, axis=-1, keepdims=True)
    total = np.zeros((HEIGHT, WIDTH, 3))
    for at, power in lamps:
        along = rays @ at
        miss = np.sqrt(at @ at - along ** 2 + HALO_CORE ** 2)
        scattered = (np.arctan((distance - along) / miss) + np.arctan(along / miss)) / miss * np.exp(-miss / 3)
        total += scattered[..., None] * power
    return total * HALO_DENSITY


def photograph(stage):
    passes = stage.render()
    rng = stage.rng
    x, y = grid(WIDTH, HEIGHT)
    distance = passes["Mist"][..., 0] * FAR
    guide = np.dstack([passes["Normal"] * 4, np.sqrt(passes["DiffCol"]) * 16, np.log1p(distance) * 14])
    picture = denoise(np.maximum(passes["Image"] - passes["Emit"], 0), guide)
    picture += passes["DiffCol"] * colour(stage.fog) * AMBIENT * (0.7 + 0.3 * passes["Normal"][..., 2:])
    wisps = 1 + 0.4 * noise(rng, x * 2 + 9, y * 7 + 9, 4)
    fog = (1 - np.exp(-distance / stage.visibility * wisps))
    open_sky = smoothstep(0.9 * FAR, FAR, distance)
    picture = mix(picture, colour(stage.fog), fog * (1 - open_sky * smoothstep(0, 0.9, y)))
    picture += passes["Emit"] * (1 - 0.8 * fog[..., None])
    if stage.starry:
        picture += stars(rng, 1500, x.shape) * open_sky[..., None]
    picture += halos(stage.halos, distance) * wisps[..., None]
    return mix(blur(picture, 0.6), blur(picture, 1.8), smoothstep(4, 20, distance))
