"""Pictures that tell the player what to do or what is going on."""
from .palette import BLUE, CYAN, GOLD, INK, STEEL, WHITE
from .shapes import box, circle, filled, mirrored, path, placed, polar, stroked, swollen, twinkle
from .sprite import Sprite

GLOVE = path("M-20 20A20 20 0 0 1 20 20V74C28 60 52 64 55 82C65 70 86 76 88 94C100 86 118 94 118 112V142"
             "C118 172 104 184 100 200H6C0 182-24 166-58 128C-72 110-48 92-32 108L-20 120Z")


def hand():
    sprite = Sprite("hand", 260, 280)
    glove = STEEL._replace(base=WHITE, dark=STEEL.base)
    creases = path("M20 74V108M55 82V112M88 94V118M-20 120V134")
    figure = (sprite.shadow(GLOVE, drop=10, spread=4) + sprite.solid(GLOVE, glove, outline=7, bevel=9)
              + stroked(creases, INK, 6) + stroked(path("M32 146l3 26M56 146v26M80 146l-3 26"), STEEL.dark, 6)
              + sprite.solid(box(-4, 194, 114, 36, 15), GOLD, outline=7))
    return sprite.draw(placed(figure, 50, 24, turn=-20))


def shake_hint():
    sprite = Sprite("shake_hint", 340, 300)
    body, screen = box(-62, -114, 124, 228, 26), box(-50, -98, 100, 190, 14)
    phone = (sprite.solid(body, STEEL, outline=7) + swollen(screen, INK, 3) + filled(screen, sprite.shaded(CYAN))
             + sprite.clipped(screen, filled(path("M-50 20L50-60V-98H-50Z"), WHITE, 0.28))
             + filled(box(-18, -102, 36, 13, 6), INK) + filled(twinkle(0, 0, 36), WHITE))
    waves = mirrored(path("M62 100Q44 150 62 200M28 118Q16 150 28 182"), 170)
    return sprite.draw(placed(phone, 170, 150, turn=14), stroked(waves, INK, 23), stroked(waves, WHITE, 12))


def scroll_cue():
    """Points down: more lies below. Turned over, it points up."""
    sprite = Sprite("scroll_cue", 80, 48)
    chevron = path("M16 14L40 32L64 14")
    return sprite.draw(stroked(chevron, INK, 19), stroked(chevron, WHITE, 9))


def ad_badge():
    sprite = Sprite("ad_badge", 96, 80)
    return sprite.draw(sprite.solid(box(7, 7, 82, 60, 18), BLUE, depth=6),
                       swollen(path("M39 24L62 37L39 50Z"), INK, 7), swollen(path("M39 24L62 37L39 50Z"), WHITE, 3))


def spinner():
    sprite = Sprite("spinner", 160, 160)
    dots = 10
    for i in range(dots):
        age = (i + 1) / dots
        sprite.draw(filled(circle(*polar(80, 80, 60, 360 * age), 6 + 10 * age), WHITE, 0.15 + 0.85 * age))
    return sprite


def sprites():
    return hand(), shake_hint(), scroll_cue(), ad_badge(), spinner()
