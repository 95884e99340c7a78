"""The places that are built in three dimensions. Each keeps its interest to the edges and its middle deep and dim."""
import math

import numpy as np

from .atmosphere import photograph
from .stage import SIDES, Stage, masonry, neon, surface

FACING_CAMERA = (math.pi / 2, 0, 0)
PINK, CYAN, VIOLET, AMBER, WARM = "#FF3FA8", "#30D8FF", "#8A50FF", "#FFA030", "#FFCB8C"


def hoop(centre, radius, corners=40, start=0, sweep=math.tau):
    """Points of a circle or regular polygon that faces the camera."""
    x, y, z = centre
    return [(x + radius * math.cos(a), y, z + radius * math.sin(a))
            for a in np.linspace(start, start + sweep, corners + 1)]


def slung(start, end, sag, count=13):
    """Points of a cable that hangs between two ends."""
    return [np.add(start, np.subtract(end, start) * t) - (0, 0, 4 * sag * t * (1 - t))
            for t in np.linspace(0, 1, count)]


def floor(stage, material):
    stage.box(material, (0, 40, -0.1), (120, 100, 0.2))


def room(stage, walls, half_width, height, length):
    for side in SIDES:
        stage.box(walls, (side * (half_width + 0.1), length / 2, height / 2), (0.2, length, height))
    stage.box(walls, (0, length / 2, height + 0.1), (half_width * 2, length, 0.2))


def crate(stage, at, size, paint, turn=0):
    x, y, z = at
    centre = (x, y, z + size[2] / 2)
    stage.box(paint, centre, size, (0, 0, turn), rounding=0.03)
    straps = surface("#30343C", metallic=0.6)
    for share in (0.1, 0.78):
        stage.box(straps, (x, y, z + size[2] * share), (size[0] + 0.03, size[1] + 0.03, 0.04), (0, 0, turn))
    stage.box(straps, centre, (size[0] * 0.16, size[1] + 0.04, size[2] + 0.02), (0, 0, turn))


def drum(stage, at, paint):
    hoops = [(0.29 + bulge, z + rise) for z in (0.02, 0.3, 0.6, 0.88)
             for bulge, rise in ((0, -0.02), (0.02, 0), (0, 0.02))]
    stage.lathe(paint, at, hoops + [(0.27, 0.87), (0, 0.87)])


def pendant(stage, at, ceiling, watts):
    x, y, z = at
    metal = surface("#6A5538", (0.3, 0.4), 0.7)
    stage.tube(metal, [at, (x, y, ceiling)], 0.012)
    stage.lathe(metal, at, [(0.26, -0.14), (0.22, -0.03), (0.12, 0.06), (0.04, 0.1), (0.04, 0.2)])
    stage.ball(neon(WARM, 9), (x, y, z - 0.1), 0.07)
    stage.lamp(WARM, watts, (x, y, z - 0.36), halo=0.7, cone=150)


def skyline(stage, distance, tallest):
    rng, concrete = stage.rng, surface("#141828")
    lights = [neon(WARM, 1.6), neon("#8CC8FF", 1.1), neon(WARM, 0.5)]
    for x in np.arange(-20, 21, 3.6):
        y, height = distance + rng.uniform(0, 22), rng.uniform(0.3, 1) * tallest
        stage.box(concrete, (x, y + 2, height / 2), (3.6, 4, height))
        for z in np.arange(1, height - 0.5, 0.9):
            for column in np.flatnonzero(rng.random(5) < 0.3):
                stage.box(rng.choice(lights), (x - 1.3 + 0.65 * column, y, z), (0.3, 0.1, 0.36))


def target(stage, x, y, ceiling):
    steel, inks = surface("#50545C"), [surface("#D8CDB4"), surface("#23252B")]
    stage.box(inks[0], (x, y, 1.85), (0.72, 0.01, 1))
    for ring, radius in enumerate((0.32, 0.26, 0.2, 0.14, 0.08)):
        ink = surface("#D83A22") if ring == 4 else inks[(ring + 1) % 2]
        stage.lathe(ink, (x, y - 0.01 - ring * 0.002, 1.85), [(radius, 0), (0, 0)], FACING_CAMERA)
    stage.box(steel, (x, y, 2.37), (0.8, 0.04, 0.06))
    stage.tube(steel, [(x, y, 2.37), (x, y, ceiling)], 0.02)
    stage.lamp(WARM, 130, (x, y - 1, 3.3), halo=0.25, cone=95)


def shooting_range(stage):
    stage.air("#000000", "#1E242C", 20)
    floor(stage, masonry("#62656A", (2.4, 1.5), (0.25, 0.5), upright=False, stagger=0))
    room(stage, masonry("#6A6E74", (0.8, 0.4)), 2.5, 4.6, 26)
    stage.box(surface("#222222"), (0, 26, 2), (6, 0.2, 6))
    steel, yellow, brass = surface("#555C68", metallic=0.3), surface("#D8A020"), surface("#F0B850", (0.3, 0.4), 0.6)
    strip = neon(WARM, 3)
    for y in np.arange(2.8, 25, 1.9):
        stage.box(steel, (0, y, 4.3), (5, 0.9, 0.06), (-0.6, 0, 0))
        for side in SIDES:
            stage.box(steel, (side * 2.45, y, 2.3), (0.24, 0.25, 4.6))
            stage.box(strip, (side * 0.95, y - 0.2, 4.02), (0.7, 0.05, 0.025))
    for side in SIDES:
        stage.box(yellow, (side * 0.75, 15, 0), (0.06, 24, 0.004))
        stage.box(yellow, (side * 2.5, 13, 1.1), (0.02, 26, 0.16))
        stage.tube(steel, [(side * 1.45, 0, 3.9), (side * 1.45, 26, 3.9)], 0.04)
        stage.lamp("#6C9CD8", 45, (side * 1.2, 3.2, 3.2), halo=0.4)
    for x, y in ((-1.5, 4.7), (1.65, 5.6), (-1.45, 10), (1.45, 13), (0, 22)):
        target(stage, x, y, 3.9)
    for x in np.arange(-1.6, 1.7, 0.26):
        stage.mesh(yellow, [(0, 0, 0), (0.13, 0, 0), (0.33, 0.22, 0), (0.2, 0.22, 0)], [(0, 1, 2, 3)], (x, 2.55, 0.002))
    for x, y, turn in stage.rng.uniform((-1, 1.7, 0), (1, 3.4, math.tau), (30, 3)):
        stage.lathe(brass, (x, y, 0.012), [(0, 0), (0.012, 0), (0.012, 0.05), (0.008, 0.06)], (math.pi / 2, 0, turn), 8)
    olive = surface("#5A6840")
    crate(stage, (-1.5, 3.5, 0), (0.7, 0.5, 0.4), olive, 0.3)
    crate(stage, (-1.55, 3.55, 0.4), (0.5, 0.36, 0.28), olive, -0.1)
    drum(stage, (1.65, 4, 0), surface("#A03828", (0.3, 0.5)))
    stage.lamp(WARM, 130, (0, 2.4, 3.4), halo=0, cone=80)


def fire_escape(stage, side, y, z, iron):
    stage.box(iron, (side * 1.7, y, z), (0.8, 2, 0.05))
    for along in np.linspace(-1, 1, 9):
        stage.tube(iron, [(side * 1.3, y + along, z), (side * 1.3, y + along, z + 0.9)], 0.014)
        stage.box(iron, (side * 1.75, y + along * 0.9, z + 1.2 + along * 1.1), (0.5, 0.2, 0.03))
    stage.tube(iron, [(side * x, y + along, z + 0.9) for x, along in ((2.1, -1), (1.3, -1), (1.3, 1), (2.1, 1))], 0.025)


def neon_sign(stage, at, code, shapes):
    """A board with a column of polygons, each given by its number of corners."""
    x, y, z = at
    tubing, half = neon(code, 5), 0.25 * len(shapes) + 0.05
    stage.box(surface("#14121C"), at, (0.62, 0.1, half * 2 + 0.1))
    frame = [(x + dx * 0.27, y - 0.08, z + dz * half) for dx, dz in ((-1, -1), (1, -1), (1, 1), (-1, 1), (-1, -1))]
    stage.tube(tubing, frame, 0.012)
    for row, corners in enumerate(shapes):
        stage.tube(tubing, hoop((x, y - 0.08, z + half - 0.3 - row * 0.5), 0.16, corners, math.pi / 2), 0.018)
    stage.lamp(code, 110, (x * 0.8, y + 0.4, z))


def alley(stage):
    stage.air("#0E1230", "#221E40", 26, starry=True)
    floor(stage, masonry("#484A58", (0.22, 0.34), (0.05, 0.34), upright=False))
    bricks, iron = masonry("#86564C", (0.42, 0.15)), surface("#2A2C36", metallic=0.4)
    panes = [neon(WARM, 0.7), neon("#5C9CFF", 0.35), surface("#10141E", (0.1, 0.2)), surface("#10141E", (0.1, 0.2))]
    for side in SIDES:
        for y in np.arange(3, 30, 5):
            height = stage.rng.uniform(8.5, 12)
            stage.box(bricks, (side * 4.1, y, height / 2), (4, 5, height))
            stage.tube(iron, [(side * 2.02, y + 2.3, 0), (side * 2.02, y + 2.3, height)], 0.06)
            for along, z in [(along, z) for along in (-1.2, 1) for z in np.arange(3.4, height - 1, 2.2)]:
                stage.box(stage.rng.choice(panes), (side * 2.1, y + along, z), (0.04, 0.8, 1.2))
                for rise in (-0.62, 0.1, 0.62):
                    stage.box(iron, (side * 2.1, y + along, z + rise), (0.14, 0.95, 0.06))
        stage.box(surface("#50505A"), (side * 1.9, 15, 0.04), (0.7, 30, 0.12), rounding=0.02)
    for side, y, z in ((1, 6.5, 5), (1, 6.5, 7.3), (-1, 9, 5.6), (-1, 9, 7.9)):
        fire_escape(stage, side, y, z, iron)
    neon_sign(stage, (-1.62, 4.7, 3.7), PINK, (4, 4, 4))
    neon_sign(stage, (1.7, 5.2, 3), CYAN, (6, 6))
    neon_sign(stage, (-1.7, 10, 2.8), AMBER, (6,))
    neon_sign(stage, (1.7, 13, 3.6), VIOLET, (24, 24, 24))
    lantern = neon("#FF6A30", 2.4)
    for y, z in ((4.6, 5.7), (7.5, 6.6), (11, 7.2)):
        cable = slung((-2.1, y, z + 0.3), (2.1, y + 0.6, z), 0.6)
        stage.tube(iron, cable, 0.012)
        for point in cable[1::2]:
            stage.ball(lantern, point - (0, 0, 0.11), 0.09)
        stage.lamp("#FF7A40", 40, (0, y, z - 0.9), halo=0.4)
    drum(stage, (-1.55, 3.9, 0.1), surface("#2C6870", (0.3, 0.5)))
    crate(stage, (1.6, 4.2, 0.1), (0.7, 0.7, 0.6), surface("#7A5C3C"), 0.3)
    crate(stage, (1.7, 7, 0.1), (0.7, 1.5, 1.1), surface("#2C5844"))
    stage.lamp(VIOLET, 40, (0, 2.4, 2.6), halo=0)
    skyline(stage, 50, 34)


def hangar(stage):
    stage.air("#08142C", "#142A3C", 34, starry=True)
    floor(stage, masonry("#56626E", (1.2, 1.2), (0.14, 0.36), upright=False, stagger=0, joint=0.02))
    steel, plates = surface("#66788C", (0.35, 0.5), 0.4), masonry("#46566A", (1.5, 0.9), joint=0.025)
    orange, strip, beacon = surface("#E08428"), neon(CYAN, 3), neon(AMBER, 6)
    section = [(3.1, 0), (3.1, 4.6), (1.5, 7), (0, 7)]
    for side in SIDES:
        for (x0, z0), (x1, z1) in zip(section, section[1:]):
            length, lean = math.hypot(x1 - x0, z1 - z0), (0, side * math.atan2(x1 - x0, z1 - z0), 0)
            x, z = side * (x0 + x1) / 2, (z0 + z1) / 2
            stage.box(plates, (x, 9, z), (0.1, 22, length), lean)
            for y in np.arange(5, 21, 2.5):
                stage.box(steel, (x, y, z), (0.8, 0.4, length + 0.3), lean, rounding=0.05)
                stage.box(strip, (x * 0.91, y - 0.2, z * 0.96), (0.04, 0.04, length * 0.45), lean)
        for offset in (0, 0.25):
            stage.tube(orange, [(side * (2.3 - offset), y, 4.7 + offset * 1.5) for y in (0, 20)], 0.06)
        stage.box(orange, (side * 1.25, 13, 0), (0.07, 18, 0.004))
        for y in np.arange(2.2, 20, 1.2):
            stage.box(beacon, (side * (1.45 if y > 3.5 else 0.85), y, 0), (0.05, 0.1, 0.02))
        for y in (5.8, 11):
            stage.lamp("#58C0FF", 150, (side * 1.7, y, 4.4), halo=0.4)
    for radius, width in ((1.05, 0.07), (0.72, 0.025)):
        stage.lathe(orange, (0, 2.9, 0.003), [(radius, 0), (radius - width, 0)], sides=64)
    crate(stage, (-1.85, 4.6, 0), (0.9, 0.9, 0.8), orange, 0.2)
    crate(stage, (-1.95, 4.7, 0.8), (0.7, 0.7, 0.55), steel, -0.2)
    crate(stage, (2.2, 6.6, 0), (1, 1.4, 1.3), surface("#387088"))
    for at in ((1.7, 4.2, 0), (2.05, 4.9, 0)):
        drum(stage, at, surface("#B8C0C8", (0.3, 0.4)))
    stage.lamp("#B0DCFF", 260, (0, 3, 5), halo=0.15, cone=80)
    stage.ball(surface("#5C8CC8"), (9, 70, 17), 9, sides=64)
    stage.moonlight("#BFE0FF", 5, (-1, 0.1, 0.5))


def fern(stage, at, size, leaf):
    points = []
    for heading in stage.rng.uniform(0, math.tau, 9):
        out = np.array([math.cos(heading), math.sin(heading), 0])
        across = np.array([-out[1], out[0], 0])
        for t in np.linspace(0.15, 1, 12):
            spine, reach = out * t + (0, 0, 1.9 * t - 1.4 * t * t), 0.24 * math.sin(math.pi * t * 0.92)
            for side in SIDES:
                points += [spine - out * 0.04, spine + out * 0.04, spine + across * side * reach + out * 0.07]
    triangles(stage, leaf, np.array(points) * size, at)


def triangles(stage, material, points, at):
    stage.mesh(material, points, [(i, i + 1, i + 2) for i in range(0, len(points), 3)], at)


def tree(stage, x, y, bark, leaf):
    rng = stage.rng
    girth, lean = rng.uniform(0.16, 0.32), rng.uniform(-0.05, 0.05)
    trunk = [np.array([x + lean * z + 0.08 * math.sin(z + x), y, z]) for z in np.linspace(-0.2, 18, 16)]
    stage.tube(bark, trunk, girth, 0.35)
    stage.lathe(bark, trunk[0], [(girth * 2.2, 0.1), (girth * 1.35, 0.4), (girth * 0.85, 1.1)], sides=9)
    for fork in trunk[4:]:
        heading = rng.uniform(0, math.tau)
        reach = np.array([math.cos(heading), math.sin(heading), 0.4]) * rng.uniform(1, 2)
        stage.tube(bark, slung(fork, fork + reach, -0.2, 5), 0.05, 0.2)
        spray = fork + reach * 0.85 + rng.normal(0, (0.42, 0.42, 0.14), (130, 1, 3))
        triangles(stage, leaf, (spray + rng.normal(0, 0.07, (130, 3, 3))).reshape(-1, 3), (0, 0, 0))


def forest(stage):
    stage.air("#143444", "#1C4450", 24, starry=True)
    rng, bark, leaf = stage.rng, surface("#4A4038", (0.9, 1)), surface("#2F6E48", (0.6, 0.8))
    floor(stage, surface("#22382C", (1, 1)))
    for x, y in ((-1.85, 4.2), (2.2, 5), (-2.1, 7.5), (2.3, 9)):
        tree(stage, x, y, bark, leaf)
    for y in np.linspace(10, 42, 46):
        tree(stage, rng.choice(SIDES) * rng.uniform(1.9, 0.5 * y), y, bark, leaf)
    for y in rng.uniform(1.4, 3.7, 70) ** 2:
        fern(stage, (rng.choice(SIDES) * rng.uniform(0.85, 0.6 + 0.45 * y), y, 0), rng.uniform(0.4, 0.8), leaf)
    tufts = rng.uniform((-3, 1.5, 0), (3, 9, 0), (16000, 1, 3))
    blades = tufts + [(-0.008, 0, 0), (0.008, 0, 0), (0, 0, 0.09)] + rng.normal(0, 0.03, (16000, 1, 3)) * [[0], [0], [1]]
    triangles(stage, leaf, blades.reshape(-1, 3), (0, 0, 0))
    stone, cap, firefly = surface("#66727A"), neon("#48F0E0", 1.1), neon("#E0FF70", 9)
    for y in np.arange(1.9, 12, 0.62):
        stage.lathe(stone, (0.2 * math.sin(y * 1.3), y, 0), [(0.3, 0), (0.27, 0.07), (0, 0.09)], (0, 0, y * 5), 7)
    for x, y in ((-0.75, 2.35), (0.95, 2.9), (-1.3, 4)):
        for dx, dy, size in rng.uniform((-0.2, -0.2, 0.04), (0.2, 0.2, 0.1), (4, 3)):
            stage.tube(stone, [(x + dx, y + dy, 0), (x + dx, y + dy, size * 3.5)], size * 0.2)
            stage.lathe(cap, (x + dx, y + dy, size * 3.5), np.array([(1, 0), (0.85, 0.4), (0.5, 0.7), (0, 0.8)]) * size)
        stage.lamp("#48F0E0", 7, (x, y - 0.1, 0.65), halo=3)
    for y, z in rng.uniform((3, 0.3), (10, 4), (46, 2)):
        stage.ball(firefly, (rng.choice(SIDES) * rng.uniform(0.18, 0.44) * y, y, z), 0.012, sides=6)
    stage.ball(neon("#E4F4FF", 5), (7, 50, 34), 2.6, sides=32)
    stage.lamp("#9CD4FF", 2600, (2, 15, 11.5), halo=1.2)
    stage.moonlight("#9CD4FF", 1.1, (0.1, -0.2, 1))


def sofa(stage, side, y, velvet):
    stage.box(velvet, (side * 1.75, y, 0.22), (0.95, 2, 0.3), rounding=0.06)
    for along in (-0.58, 0, 0.58):
        stage.box(velvet, (side * 1.62, y + along, 0.44), (0.75, 0.57, 0.2), rounding=0.08)
        stage.box(velvet, (side * 2.05, y + along, 0.8), (0.26, 0.57, 0.65), (0, side * 0.15, 0), rounding=0.1)
    for end in SIDES:
        stage.box(velvet, (side * 1.75, y + end, 0.42), (0.95, 0.24, 0.66), rounding=0.1)


def bottle_shelves(stage, side, timber):
    glasses = [neon(code, 0.5) for code in (AMBER, "#50D890", "#FF6070", WARM)]
    outline = np.array([(0.05, 0), (0.05, 0.2), (0.018, 0.27), (0.018, 0.36)])
    for z in (1.6, 2.25, 2.9):
        stage.box(timber, (side * 2.2, 6.2, z), (0.35, 3.2, 0.05))
        stage.box(neon(AMBER, 2), (side * 2.02, 6.2, z), (0.015, 3.2, 0.015))
        for y in np.arange(4.8, 7.7, 0.36):
            stage.lathe(stage.rng.choice(glasses), (side * 2.14, y, z), outline * stage.rng.uniform(0.8, 1.25), sides=10)


def lounge(stage):
    stage.air("#121838", "#241C34", 60, starry=True)
    stage.box(masonry("#74492E", (1.6, 0.16), (0.18, 0.32), upright=False, joint=0.005), (0, 5, -0.1), (6, 10, 0.2))
    timber, brass = surface("#7A4C30", (0.35, 0.5)), surface("#D8A858", (0.25, 0.35), 0.7)
    room(stage, surface("#34222E"), 2.4, 5, 10)
    for y in np.arange(2.5, 10, 0.25):
        stage.box(timber, (0, y, 4.95), (4.8, 0.07, 0.12))
        for side in SIDES:
            stage.box(timber, (side * 2.38, y, 2.5), (0.07, 0.1, 5))
    for x in (-2.3, -0.9, 0.9, 2.3):
        stage.box(surface("#181420"), (x, 10, 2.5), (0.07, 0.1, 5))
    for side, velvet in ((-1, "#1E7478"), (1, "#8A2850")):
        sofa(stage, side, 4.7, surface(velvet, (0.7, 0.8)))
        stage.box(neon(PINK, 2.5), (side * 2.28, 6, 4.75), (0.03, 8, 0.03))
        stage.lamp(PINK, 30, (side * 1.7, 6.5, 4.2), halo=0.6)
        stage.lathe(brass, (side * 1.8, 7.6, 0), [(0.2, 0), (0.3, 0.6), (0, 0.6)])
        fern(stage, (side * 1.8, 7.6, 0.6), 1.1, surface("#2F6E48"))
        for x, y, z in ((1.05, 3.4, 3.9), (1.55, 5.2, 3.75)):
            pendant(stage, (side * x, y, z + side * 0.15), 5, 70)
    bottle_shelves(stage, -1, timber)
    for radius, code in ((0.42, PINK), (0.28, CYAN)):
        stage.tube(neon(code, 3), [(2.28, 5.9 + x * 1.5, z) for x, _, z in hoop((0, 0, 2.3), radius)], 0.016)
    for layer, (radius, dye) in enumerate(((1.15, "#3A2858"), (1.05, "#B08850"), (1.02, "#3A2858"), (0.6, "#4C3068"))):
        stage.lathe(surface(dye, (1, 1)), (0, 3.1, 0.004 * (layer + 1)), [(radius, 0), (0, 0)], sides=64)
    stage.lathe(brass, (0.85, 2.6, 0), [(0.2, 0), (0.03, 0.05), (0.03, 0.42), (0.33, 0.44), (0.33, 0.47), (0, 0.47)])
    stage.lathe(neon(AMBER, 1.6), (0.8, 2.6, 0.47), [(0.035, 0), (0.05, 0.05), (0.04, 0.11)])
    stage.lamp(AMBER, 4, (0.8, 2.6, 0.78), halo=3)
    skyline(stage, 45, 20)


def cabinet(stage, side, y, code):
    """An arcade machine with its back to the wall."""
    profile = [(0, 0), (0.7, 0), (0.7, 0.85), (0.95, 0.95), (0.95, 1.05), (0.6, 1.15), (0.45, 1.7), (0.75, 1.8),
               (0.75, 2.1), (0, 2.1)]
    ends = [[(side * (2.4 - out), y + end * 0.4, z) for out, z in profile] for end in SIDES]
    count = len(profile)
    walls = [(i, (i + 1) % count, count + (i + 1) % count, count + i) for i in range(count)]
    stage.mesh(surface("#34307C", (0.3, 0.4)), ends[0] + ends[1], walls + [tuple(range(count))])
    stage.tube(neon(code, 2.4), ends[0][1:], 0.014)
    stage.box(neon(code, 1.2), (side * 1.86, y, 1.43), (0.02, 0.62, 0.46), (0, side * 0.27, 0))
    stage.box(neon(code, 1.8), (side * 1.64, y, 1.95), (0.02, 0.7, 0.2))


def arcade_hall(stage):
    stage.air("#000000", "#2A1C62", 13)
    floor(stage, masonry("#34347C", (0.6, 0.6), (0.14, 0.26), upright=False, stagger=0))
    room(stage, masonry("#2C2A68", (1.2, 0.6)), 2.4, 6, 40)
    for side in SIDES:
        for y, code in ((4, VIOLET), (8, CYAN if side < 0 else PINK)):
            stage.lamp(code, 70, (side * 1.3, y, 3.2), halo=0.7)


def lobby(stage):
    arcade_hall(stage)
    for row, y in enumerate(np.arange(4, 20, 1.25)):
        for side in SIDES:
            cabinet(stage, side, y, (CYAN, PINK, VIOLET, AMBER)[(row + (side > 0)) % 4])
    for row, y in enumerate(np.arange(4.4, 26, 2.2)):
        stage.tube(neon((VIOLET, PINK, "#4070FF")[row % 3], 1.8), hoop((0, y, 3.3), 2.3, sweep=math.pi), 0.022)
    for side in SIDES:
        stage.box(neon(VIOLET, 1.6), (side * 1.15, 20, 0), (0.025, 40, 0.01))


def shop(stage):
    arcade_hall(stage)
    rng, shelf = stage.rng, surface("#4A44A0")
    wrappings = [surface(code, (0.3, 0.4)) for code in (PINK, CYAN, AMBER, VIOLET)]
    for side in SIDES:
        for z in np.arange(0.5, 5, 0.85):
            stage.box(shelf, (side * 2.15, 12, z), (0.5, 20, 0.05))
            stage.box(neon(VIOLET if side < 0 else "#4070FF", 1.5), (side * 1.89, 12, z), (0.015, 20, 0.02))
            for y in np.arange(4, 14, 0.7):
                size = rng.uniform(0.25, 0.5)
                stage.box(rng.choice(wrappings), (side * 2.12, y, z + size / 2), (0.34, 0.4, size), rounding=0.03)
    for y in np.arange(4.6, 24, 2.4):
        stage.tube(neon(PINK, 1.4), [(x, y + z, 5.7) for x, _, z in hoop((0, 0, 0), 0.9, 6)], 0.02)


STAGED = {"range": shooting_range, "alley": alley, "hangar": hangar, "forest": forest, "lounge": lounge,
          "lobby": lobby, "shop": shop}


def shoot(name, path):
    """Blender's entry point: builds the named place and saves its picture as an array."""
    stage = Stage()
    STAGED[name](stage)
    np.save(path, photograph(stage))
