"""The interface's colours. src/content/kit/Theme.h repeats the few that the game sets on text and tints."""
from typing import NamedTuple

INK = "#120A33"
WHITE = "#FFFFFF"


class Ramp(NamedTuple):
    """One material's shades, from its lit top to the lip beneath it."""
    light: str
    base: str
    dark: str
    lip: str


GOLD = Ramp("#FFF08A", "#FFC62B", "#FF9A0F", "#B85708")
GREEN = Ramp("#B4F968", "#4FD63C", "#1FAA3F", "#0F6B35")
RED = Ramp("#FF9A8F", "#FA4560", "#D31F4E", "#851240")
BLUE = Ramp("#8CC4FF", "#4A86FF", "#3557E6", "#222E99")
VIOLET = Ramp("#9D8BFF", "#6B55EA", "#4F39C6", "#2D1F85")
NIGHT = Ramp("#4B3BB0", "#33268A", "#251A68", "#1A1250")
SLATE = Ramp("#6F70A6", "#4A4A80", "#383868", "#232349")
STEEL = Ramp("#FFFFFF", "#D5DCF5", "#9AA4D4", "#565C99")
WOOD = Ramp("#E08A4C", "#B55B2E", "#853820", "#54200F")
GREY = Ramp("#FFFFFF", "#F2F2F2", "#C8C8C8", "#808080")
WELL = Ramp("#0B0624", "#170F42", "#241A5E", INK)

AMBER = Ramp("#FFCB70", "#FF9A26", "#EE631A", "#99330F")
MAGENTA = Ramp("#FF9AE8", "#F945C6", "#BD1FB0", "#6F1279")
CYAN = Ramp("#9CF4FF", "#2BD0FA", "#1685E8", "#134A9E")
MINT = Ramp("#B0FFDD", "#3DE8AE", "#0FAE94", "#096563")
YELLOW = Ramp("#FFFAA6", "#FFE033", "#EDAB0C", "#94600A")

ACCENTS = {"gun": AMBER, "special": MAGENTA, "saber": CYAN, "vape": MINT, "racket": YELLOW}
