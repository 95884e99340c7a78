"""The stock of parts that the guns share. A `half` is half of a part's width, since all are symmetrical in z."""
import math

import numpy as np

from ..kit import (Key, box, circle, cylinder, emissive, extrude, glass, join, lathe, metal, plastic, rectangle, spline,
                   torus, tube)

STEEL = metal("Steel", "#d3d9e2", 0.26)
GUNMETAL = metal("Gunmetal", "#8b95a5", 0.36, 0.8)
GRAPHITE = metal("Graphite", "#5a6272", 0.42, 0.55)
RUBBER = plastic("Rubber", "#434754", 0.7)
RECESS = plastic("Recess", "#1b1d24", 0.7)
BRASS = metal("Brass", "#f3c25e", 0.27)
COPPER = metal("Copper", "#f08d5a", 0.3)
LENS = glass("Lens", "#7fd4ff", 0.35)
RED_LIGHT = emissive("RedLight", "#ff3524")
GREEN_LIGHT = emissive("GreenLight", "#5cff6e")
CYAN_LIGHT = emissive("CyanLight", "#38d8ff")

GRIP_RAKE = 0.3
RAIL_PITCH, RAIL_HEIGHT = 24, 18


def slab(outline, half, material, bevel=3):
    return extrude(outline, -half, half, material, bevel)


def block(x, y, half, material, bevel=3, radius=0):
    return box(x, y, (-half, half), material, bevel, radius)


def hull(outline, half, material, slope=12):
    """A slab with broad sloping edges, which catch the light even when it is seen square on."""
    return extrude(outline, -half, half, material, 3, chamfer=(slope, slope * 0.85))


def beam(x, y, half, material, corner=16, bevel=3):
    """An eight-sided bar along the gun."""
    side = [(half - corner, y[0]), (half, y[0] + corner), (half, y[1] - corner), (half - corner, y[1])]
    return extrude(side + [(-z, level) for z, level in side[::-1]], *x, material, bevel, axis="x")


def rod(x, radius, material, y=0, sides=16, bore=0, bevel=2):
    return cylinder(radius, *x, material, sides, "x", bevel, bore).moved(y=y)


def spun(profile, material, y=0, sides=20, bevel=0, closed=False):
    return lathe(profile, material, sides, "x", bevel, closed).moved(y=y)


def boss(at, radius, half, material, sides=14, bevel=2):
    """A round stud that runs through the gun from side to side."""
    return cylinder(radius, -half, half, material, sides, "z", bevel).moved(*at)


def inlay(outline, half, material):
    """A marking or lamp that stands just proud of both sides of a part."""
    return slab(outline, half + 1, material, 0)


def pocket(outline, half, depth=8, material=RECESS):
    """A cutter that sinks an outline into both sides of a part."""
    return extrude(outline, half - depth, half + 40, material, 0).mirrored()


def slant(x, y, width, lean):
    """A parallelogram between two heights, whose top is `lean` ahead of its foot at `x`."""
    return [(x, y[0]), (x + width, y[0]), (x + width + lean, y[1]), (x + lean, y[1])]


def slot(x, y, height):
    """A level slot with blunt points, centred on `y`."""
    end = height * 0.35
    return [(x[0], y - height / 6), (x[0] + end, y - height / 2), (x[1] - end, y - height / 2), (x[1], y - height / 6),
            (x[1], y + height / 6), (x[1] - end, y + height / 2), (x[0] + end, y + height / 2), (x[0], y + height / 6)]


def screws(points, half, material=STEEL, radius=8):
    head = lathe([(-half - 3, radius * 0.75), (-half, radius), (half, radius), (half + 3, radius * 0.75)], material, 10,
                 "z", 0)
    screw = head + inlay(circle(radius * 0.42, 4), half + 2.6, RECESS).turned(z=30)
    return join(screw.moved(*point) for point in points)


def bore(x, radius, y=0):
    """The dark mouth of a barrel that ends at `x`."""
    return rod((x - 4, x + 0.8), radius, RECESS, y, 12, bevel=0)


def rail(x, y, material=GUNMETAL, half=18):
    """An accessory rail standing on `y`."""
    count = int((x[1] - x[0]) / RAIL_PITCH)
    tooth = slab([(0, 8), (15, 8), (13, RAIL_HEIGHT), (2, RAIL_HEIGHT)], half, material, 0)
    teeth = tooth.repeated(count, x=(x[1] - x[0] - 15) / (count - 1)).moved(x[0], y)
    return block(x, (y - 4, y + 9), half - 3, material, 0) + teeth


def raked(shape, rake=GRIP_RAKE):
    return shape.warped(lambda x, y, z: (x + rake * y, y, z))


def grip(material, panel, half=32):
    """A pistol grip hanging from the origin."""
    body = slab([(48, 14), (42, -45, 40), (53, -82, 14), (42, -110, 30), (52, -138, 14), (42, -166, 30), (52, -205, 8),
                 (-52, -205, 18), (-56, -125, 140), (-40, -40, 44), (-78, 14)], half, material, 15)
    grooves = pocket(slant(-24, (-170, -164), 40, 0), half + 3, 2.5).repeated(7, y=15)
    plate = slab(rectangle(-34, 26, -184, -52, 14), half + 3, panel).cut(grooves)
    return raked(body + plate + block((-52, 54), (-214, -200), half - 3, GUNMETAL))


def fit_trigger(gun, at, guard, blade=STEEL):
    """The guard and trigger for a grip that hangs from `at`."""
    loop = [(146, 6), (146, -52, 22), (120, -80, 22), (18, -80), (18, -68), (115, -68, 14), (134, -48, 14), (134, 6)]
    finger = [(62, 8), (60, -28, 30), (84, -58), (90, -55), (77, -28, 24), (86, 8)]
    pulled = (0, 0, -18)
    gun.add(slab(loop, 15, guard, 2.5).moved(*at))
    gun.moving("Trigger", slab(finger, 8, blade, 2).moved(*at), (at[0] + 72, at[1] + 6),
               shoot=[Key(0, turn=pulled), Key(0.5, turn=pulled), Key(1)])


def fit_grip(gun, at, material, panel, guard, blade=STEEL):
    gun.add(grip(material, panel).moved(*at))
    fit_trigger(gun, at, guard, blade)


def selector(at, half):
    lever = slab([(-6, -7), (34, -14), (36, -6), (0, 8)], half + 4, GRAPHITE, 1.5)
    return (lever + boss((0, 0), 11, half + 6, STEEL, 10) + inlay(circle(4, 6, (24, 12)), half, RED_LIGHT)).moved(*at)


def cartridge(length, radius, sides=10):
    """A live round pointing along +x from the origin."""
    neck = length * 0.68
    case = spun([(0, radius), (neck * 0.82, radius), (neck * 0.92, radius * 0.7), (neck, radius * 0.7)], BRASS, 0,
                sides)
    return case + spun([(neck, radius * 0.66), (length * 0.86, radius * 0.5), (length, 0)], COPPER, 0, sides)


def magazine(width, length, half, material, floor, curve=0.0):
    """A magazine hanging from the origin, bent forwards by `curve` degrees, with its rounds showing in a window."""
    def strip(left, right, top, bottom):
        levels = [top + (bottom - top) * step / 6 for step in range(7)] if curve else [top, bottom]
        return [(left, level) for level in levels] + [(right, level) for level in levels[::-1]]

    def bend(x, y, z):
        radius = length / math.radians(curve)
        angle = -y / radius
        return radius - (radius - x) * math.cos(angle), -(radius - x) * math.sin(angle), z

    edge = width / 2
    body = slab(strip(-edge, edge, 0, -length), half, material, 5)
    body = body.cut(pocket(strip(-edge * 0.3, edge * 0.3, -length * 0.3, -length + 26), half, 7))
    rounds = rod((-edge * 0.32, edge * 0.32), 7.5, BRASS, 0, 12, bevel=0).moved(0, -length + 38, half - 8).mirrored()
    ribs = join(slab(strip(x - 3.5, x + 3.5, -length * 0.22, -length + 16), half + 3, material, 0)
                for x in (-edge * 0.62, edge * 0.62))
    shape = join([body, ribs, rounds.repeated(int((length * 0.7 - 30) / 17), y=17),
                  block((-edge - 6, edge + 6), (-length - 16, -length + 6), half + 5, floor, 5),
                  cartridge(width * 0.85, 11).moved(-edge * 0.85, 6)])
    return shape.warped(bend) if curve else shape


def port(x, y, half):
    """Returns the cutter for an ejection port and the bolt that shows in it."""
    bolt = beam((x[0] - 4, x[1] - 3), (y[0] + 2, y[1] - 2), half - 5, STEEL, 8, 0)
    handle = block((x[1] - 34, x[1] - 16), (y[0] + 8, y[1] - 8), half + 20, GRAPHITE, 4)
    return pocket(rectangle(*x, *y, 6), half, 16), bolt + handle


def scroll(at, radius, turn, half, material):
    """An engraved spiral on both sides of a part, whose tail leaves at `turn` degrees."""
    shares = np.linspace(0, 1, 26)
    reach, angles = radius * (0.12 + 0.88 * shares ** 1.4), 3.6 * math.pi * (shares ** 0.75 - 1)
    path = np.column_stack([reach * np.cos(angles), reach * np.sin(angles), np.full_like(shares, half)])
    return tube(path, 1.2 + radius * 0.07 * np.sin(math.pi * shares), material, 4).mirrored().turned(z=turn).moved(*at)


def seam(points, half, material=RECESS, width=1.5):
    """A fine line between two panels, on both sides of a part."""
    return join(tube([(*start, half), (*end, half)], width, material, 4) for start,
                end in zip(points, points[1:])).mirrored()


def sling_loop(at):
    return torus(17, 4.5, STEEL, 14, "z", 6).moved(*at)


def post_sight(x, y, height=48, light=GREEN_LIGHT):
    wing = extrude([(-26, 0), (22, 0), (14, height, 6), (-4, height, 6)], 9, 16, GRAPHITE, 1.5).mirrored()
    post = block((1, 9), (0, height - 8), 3, STEEL, 0) + block((-1, 11), (height - 8, height + 2), 4, light, 0)
    return (wing + post + block((-28, 26), (-6, 12), 21, GRAPHITE)).moved(x, y)


def ring_sight(x, y, height=40):
    ring = rod((-7, 7), 15, GRAPHITE, height, 12, 8, 0)
    stem = slab([(-24, -6), (24, -6), (24, 10), (7, height - 12), (-7, height - 12), (-24, 14)], 19, GRAPHITE)
    return (ring + stem + boss((-4, 10), 8, 24, STEEL, 8, 0)).moved(x, y)


def reflex_sight(x, y, material, light=RED_LIGHT):
    """An open sight: a pane of glass under a hood."""
    hood = hull([(-8, 14), (62, 14), (56, 84), (14, 84)], 33, material, 7)
    hood = hood.cut(extrude(rectangle(-22, 22, 28, 74, 8), -40, 90, RECESS, 0, "x"))
    base = slab([(-66, -4), (64, -4), (64, 22), (-26, 22), (-34, 36), (-66, 32)], 28, GRAPHITE)
    pane = block((36, 39), (28, 74), 22, LENS, 0) + block((33, 42), (48, 54), 3, light, 0)
    details = screws([(-44, 14), (32, 42)], 32, radius=7) + inlay(rectangle(-18, 30, 5, 11), 28, light)
    return join([hood, base, pane, details]).moved(x, y)


def scope(x, y, length, radius, material, trim, light=CYAN_LIGHT):
    """A telescopic sight over a rail at `y`, with its turrets at `x`."""
    rear, front, height = -length * 0.45, length * 0.55, radius * 1.5 + 12
    eye, bell = radius * 1.3, radius * 1.6
    body = spun([(rear + 8, eye - 6), (rear, eye - 4), (rear, eye), (rear * 0.68, eye), (rear * 0.54, radius),
                 (front * 0.46, radius), (front * 0.7, bell), (front, bell), (front, bell - 5), (front - 12, bell - 7)],
                material, sides=18)
    bands = rod((front * 0.84, front * 0.92), bell + 2, trim, 0, 18, bevel=0) + rod(
        (rear * 0.8, rear * 0.7), eye + 2, trim, 0, 18, bevel=0)
    lenses = (spun([(front - 12, bell - 8), (front - 6, bell / 2), (front - 4, 0)], light, sides=12)
              + rod((rear + 6, rear + 9), eye - 8, light, 0, 12, bevel=0))
    turret = lathe([(0, radius * 0.6), (radius + 8, radius * 0.6), (radius + 8, radius * 0.78),
                    (radius + 26, radius * 0.78)], GRAPHITE, 12, bevel=0)
    turret += cylinder(radius * 0.55, radius + 26, radius + 29, trim, 12, bevel=0)
    mount = rod((-11, 11), radius + 6, GRAPHITE, 0, 14, bevel=0)
    mount += block((-14, 14), (-height - 4, -radius), 21, GRAPHITE)
    mounts = mount.moved(rear * 0.38) + mount.moved(front * 0.32)
    return join([body, bands, lenses, turret, turret.turned(x=90).mirrored(), mounts]).moved(x, y + height)


def brake(x, radius, material=GUNMETAL, ports=3):
    """A muzzle brake with ports right through it."""
    pitch = (x[1] - x[0] - 24) / ports
    window = slab(slant(x[0] + 22, (-radius * 0.5, radius * 0.5), pitch * 0.55, -6), radius + 9, RECESS, 0)
    body = beam(x, (-radius, radius), radius, material, radius * 0.42).cut(window.repeated(ports, x=pitch))
    return body + bore(x[1], radius * 0.5)


def torch(x, y, radius, material, light):
    head = x[1] - radius * 1.6
    body = spun([(x[0], radius * 0.6), (x[0] + 8, radius * 0.8), (head - 12, radius * 0.8), (head, radius),
                 (x[1], radius)], material, y, 14)
    return body + rod((x[1] - 3, x[1] + 2), radius * 0.78, light, y, 14, bevel=0) + rod(
        (head + 6, head + 12), radius + 1, light, y, 14, bevel=0)


def foregrip(x, y, length, material=RUBBER):
    waves = [(-length * (0.3 + 0.085 * step), 28 if step % 2 else 24) for step in range(8)]
    handle = lathe([(0, 30), (-length * 0.18, 23), *waves, (-length, 30), (-length - 6, 24)], material, 14, bevel=0)
    return (handle + block((-38, 38), (-14, 8), 24, GRAPHITE) + screws([(0, -3)], 24, radius=6)).moved(x, y)


def butt_pad(x, y, half):
    """A ribbed pad on a stock that ends at `x`."""
    count = int((y[1] - y[0] - 24) / 22)
    ribs = block((x - 28, x - 18), (y[0] + 18, y[0] + 29), half - 7, RUBBER, 0).repeated(count, y=22)
    return block((x - 22, x + 4), y, half, RUBBER, 7, 10) + ribs


def bipod(x, y, length, droop):
    """Two legs folded back from a hinge, hanging `droop` degrees below the barrel."""
    leg = join([rod((-length * 0.6, 0), 11, GRAPHITE, sides=10, bevel=0), rod((-length, 0), 7, STEEL, sides=8, bevel=0),
                rod((-length * 0.62, -length * 0.52), 14, GUNMETAL, sides=10, bevel=0),
                spun([(-length - 22, 12), (-length - 14, 16), (-length + 8, 10)], RUBBER, sides=10)])
    legs = leg.turned(y=5, z=droop).moved(z=30).mirrored()
    return (legs + block((-20, 20), (-12, 34), 22, GRAPHITE) + boss((0, 0), 16, 44, GUNMETAL, 12)).moved(x, y)


def hose(points, radius, material=RUBBER):
    return tube(spline(points, 5 * len(points)), radius, material)
