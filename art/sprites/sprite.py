"""A sprite being drawn: its SVG document, and the paints and effects that give the kit one look."""
from .palette import INK, WHITE
from .shapes import element, filled, group, placed, swollen

OUTLINE = 5


class Sprite:
    """Effects return fragments; `draw` stacks fragments from back to front. Slices are left, bottom, right, top."""

    def __init__(self, name, width, height, slices=None):
        self.name, self.width, self.height, self.slices = name, width, height, slices
        self._definitions, self._layers = [], []

    def draw(self, *fragments):
        self._layers += fragments
        return self

    def svg(self):
        picture = group(*self._layers, stroke_linejoin="round", stroke_linecap="round")
        return element("svg", element("defs", "".join(self._definitions)) + picture,
                       xmlns="http://www.w3.org/2000/svg", width=self.width, height=self.height)

    def downward(self, *stops):
        return self._define("linearGradient", _stops(stops), x2=0, y2=1)

    def across(self, *stops):
        return self._define("linearGradient", _stops(stops))

    def outward(self, *stops, **geometry):
        return self._define("radialGradient", _stops(stops), **geometry)

    def shaded(self, ramp):
        return self.downward(ramp.light, (0.4, ramp.base, 1), ramp.dark)

    def fading(self, colour, x, y, radius):
        """Light that dies away from one point, whatever shapes it is painted on."""
        falloff = [(i / 8, colour, round((1 - i / 8) ** 1.6, 3)) for i in range(9)]
        return self.outward(*falloff, gradientUnits="userSpaceOnUse", cx=x, cy=y, r=radius)

    def blurred(self, content, spread):
        return self._filtered(content, element("feGaussianBlur", stdDeviation=spread))

    def clipped(self, shape, *content):
        return group(*content, mask=self._mask(filled(shape, WHITE)))

    def shadow(self, shape, drop=6, spread=3):
        return group(self.blurred(placed(swollen(shape, INK, OUTLINE), y=drop), spread), opacity=0.5)

    def edge(self, shape, shift, paint, opacity):
        """The sliver of a shape that is left showing when a copy moved down by `shift` covers it."""
        cover = filled(shape, WHITE) + placed(filled(shape, "#000"), y=shift)
        return group(filled(shape, paint, opacity), mask=self._mask(cover))

    def face(self, shape, ramp, bevel=4):
        return (filled(shape, self.shaded(ramp)) + self.edge(shape, bevel, WHITE, 0.6)
                + self.edge(shape, -bevel, ramp.lip, 0.3))

    def solid(self, shape, ramp, depth=0, outline=OUTLINE, bevel=4):
        """The kit's signature: an inked, bevelled face that stands on a darker lip `depth` thick."""
        steps = range(depth, -1, -2)
        ink = "".join(placed(swollen(shape, INK, outline), y=step) for step in steps)
        lip = "".join(placed(filled(shape, ramp.lip), y=step) for step in steps)
        return ink + lip + self.face(shape, ramp, bevel)

    def hollow(self, shape, ramp):
        """A recess: dark under its top edge, catching the light along its bottom one."""
        return (filled(shape, self.shaded(ramp)) + self.edge(shape, 5, INK, 0.55)
                + self.edge(shape, -3, WHITE, 0.18))

    def gloss(self, shape, strength=0.5):
        return filled(shape, self.downward((0, WHITE, strength), (1, WHITE, strength / 5)))

    def _define(self, tag, content, **attributes):
        name = f"d{len(self._definitions)}"
        self._definitions.append(element(tag, content, id=name, **attributes))
        return f"url(#{name})"

    def _reach(self):
        """A region that covers the sprite also for shapes that are drawn around their own origin."""
        side = max(self.width, self.height)
        return {"x": -side, "y": -side, "width": 3 * side, "height": 3 * side}

    def _mask(self, content):
        return self._define("mask", content, maskUnits="userSpaceOnUse", **self._reach())

    def _filtered(self, content, effect):
        return group(content, filter=self._define("filter", effect, filterUnits="userSpaceOnUse",
                                                  color_interpolation_filters="sRGB", **self._reach()))


def _stops(stops):
    """A stop is a colour, spaced evenly, or (offset, colour, opacity)."""
    last = len(stops) - 1
    full = [(i / last, stop, 1) if isinstance(stop, str) else stop for i, stop in enumerate(stops)]
    return "".join(element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
                   for offset, colour, opacity in full)
