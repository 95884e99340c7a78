"""Unpainted SVG fragments. They inherit fill and stroke, so one shape can be outline, face and clip in turn."""
import math


def element(tag, content="", **attributes):
    written = "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return f"<{tag}{written}>{content}</{tag}>"


def group(*content, **attributes):
    return element("g", "".join(content), **attributes)


def box(x, y, width, height, radius=0):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius)


def circle(x, y, radius):
    return element("circle", cx=x, cy=y, r=radius)


def ellipse(x, y, radius_x, radius_y):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y)


def path(data):
    return element("path", d=data)


def lettering(text, x, y, size):
    return element("text", text, x=x, y=y, font_size=size, font_family="League Spartan", font_weight=900,
                   text_anchor="middle")


def polar(x, y, radius, degrees):
    """The point at an angle measured clockwise from straight up."""
    angle = math.radians(degrees)
    return round(x + radius * math.sin(angle), 2), round(y - radius * math.cos(angle), 2)


def polygon(points):
    return path("M" + "L".join(f"{x} {y}" for x, y in points) + "Z")


def rounded_polygon(points, rounding):
    """Cuts each corner back by the fraction `rounding` of its edges and bridges the cut with a curve."""
    def towards(corner, other):
        return " ".join(f"{a + (b - a) * rounding:.2f}" for a, b in zip(corner, other))

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return path("M" + "L".join(f"{towards(corner, before)}Q{corner[0]} {corner[1]} {towards(corner, after)}"
                               for before, corner, after in corners) + "Z")


def star(x, y, outer, inner, tips=5):
    return rounded_polygon([polar(x, y, inner if i % 2 else outer, i * 180 / tips) for i in range(2 * tips)], 0.2)


def twinkle(x, y, radius):
    tips = [polar(x, y, radius, 90 * i) for i in range(5)]
    waists = [polar(x, y, radius * 0.14, 90 * i + 45) for i in range(4)]
    curves = "".join(f"Q{waist[0]} {waist[1]} {tip[0]} {tip[1]}" for waist, tip in zip(waists, tips[1:]))
    return path(f"M{tips[0][0]} {tips[0][1]}{curves}Z")


def wedge(x, y, radius, start, end):
    (x0, y0), (x1, y1) = polar(x, y, radius, start), polar(x, y, radius, end)
    return path(f"M{x} {y}L{x0} {y0}A{radius} {radius} 0 0 1 {x1} {y1}Z")


def sunburst(x, y, radius, rays):
    step = 360 / rays
    return "".join(wedge(x, y, radius, (i - 0.25) * step, (i + 0.25) * step) for i in range(rays))


def placed(shape, x=0, y=0, turn=0, scale=1):
    return group(shape, transform=f"translate({x} {y}) rotate({turn}) scale({scale})")


def mirrored(shape, axis):
    """The shape together with its reflection in the upright line x = axis."""
    return shape + group(shape, transform=f"translate({2 * axis} 0) scale(-1 1)")


def filled(shape, paint, opacity=1):
    return group(shape, fill=paint, opacity=opacity)


def stroked(shape, paint, width, opacity=1):
    return group(shape, fill="none", stroke=paint, stroke_width=width, opacity=opacity)


def swollen(shape, paint, by):
    return group(shape, fill=paint, stroke=paint, stroke_width=2 * by)
