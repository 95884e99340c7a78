"""Deep space, painted with noise: glowing gas, a ringed planet above and a moon's horizon below."""
import numpy as np

from .paint import HEIGHT, WIDTH, grid, mix, noise, smoothstep, stars, tint

SUN = np.array([-0.72, 0.55, 0.42])
PIXEL = 2 / WIDTH


def gas(rng, x, y):
    u = x + 0.4 * noise(rng, x * 2, y * 2, 5)
    v = y + 0.4 * noise(rng, x * 2, y * 2, 5)
    sky = tint(np.ones_like(x), "#0C0C24")
    for code, (cx, cy), reach, gain in (("#C838A8", (-0.85, 1.2), 0.7, 0.5), ("#5838E0", (-0.2, 1.7), 1.1, 0.22),
                                        ("#20A8D8", (0.95, -0.75), 0.7, 0.36), ("#5030C0", (-0.6, -0.8), 0.9, 0.12),
                                        ("#FFB088", (-0.8, 1.25), 0.25, 0.55)):
        cloud = np.exp(-((u - cx) ** 2 + (v - cy) ** 2) / reach ** 2 + 1.5 * noise(rng, u * 3, v * 3, 7, 0.62))
        sky += tint(cloud * gain, code)
    dust = smoothstep(-0.05, 0.55, noise(rng, u * 2.4, v * 2.4, 7, 0.6))
    return (sky + stars(rng, 4200, x.shape)) * (1 - 0.8 * dust[..., None])


def globe(x, y, radius):
    """How much of each pixel a sphere at the origin covers, and its normals."""
    towards = np.sqrt(np.maximum(1 - (x * x + y * y) / radius ** 2, 0))
    return smoothstep(PIXEL, -PIXEL, np.hypot(x, y) - radius), np.dstack([x / radius, y / radius, towards])


def add_ringed_planet(sky, rng, x, y):
    radius, tilt = 0.23, 0.38
    along, up = x * np.cos(tilt) + y * np.sin(tilt), y * np.cos(tilt) - x * np.sin(tilt)
    cover, normal = globe(x, y, radius)
    belts = 0.6 + 0.5 * noise(rng, along * 3, (up + 0.06 * normal[..., 2]) * 34, 3)
    sky = mix(sky, tint(np.maximum(normal @ SUN, 0) ** 1.5 * belts, "#F0B8A0") + tint(cover, "#14102C"), cover)
    orbit = np.hypot(along, up * 4) / radius
    rings = smoothstep(1.3, 1.4, orbit) * smoothstep(2.15, 2.05, orbit) * (0.6 + noise(rng, orbit * 11, orbit * 0, 2))
    lit = tint(0.06 + 0.4 * smoothstep(0.45, -0.2, along), "#E8C8D8")
    return mix(sky, lit, np.clip(rings, 0, 1) * (1 - cover * (up > 0)))


def add_horizon(sky, rng, x, y):
    radius = 2.3
    cover, normal = globe(x, y, radius)
    height = np.hypot(x, y) - radius
    stretch = 1 / (0.35 + normal[..., 2])
    land = smoothstep(-0.3, 0.7, noise(rng, x * 4 * stretch, normal[..., 2] * 22, 6, 0.62))
    ground = tint((0.08 + land) * np.exp(np.minimum(height, 0) * 4.5) * 0.3, "#5C98E0") + tint(cover, "#080A1C")
    rim = 0.7 * np.exp(-np.abs(height) * 60) + 0.14 * np.exp(-np.abs(height) * 10)
    return mix(sky, ground, cover) + tint(rim * (0.25 + smoothstep(-1, 1, x)), "#58C0FF")


def paint():
    rng = np.random.default_rng(5)
    x, y = grid(WIDTH, HEIGHT)
    y = y * HEIGHT / WIDTH
    sky = add_ringed_planet(gas(rng, x, y), rng, x - 0.52, y - 1.25)
    return add_horizon(sky, rng, x + 0.35, y + 3.6)
