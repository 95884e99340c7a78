"""Nova, the pilot: a high pink ponytail, a white flight suit, a helmet under one arm and a wave."""
from sprites.palette import BLUE
from sprites.shapes import circle, ellipse, filled, star

from .body import DARK_CLOTH, GOLD, STEEL, WHITE_CLOTH, at, boot, cuff, neck, open_hand, resting_hand
from .face import Face
from .figure import Bend, Figure
from .pen import Tone, brush, cel, flipped, glow, line, patch, shape, tube, wash

SKIN = Tone("#FFE9D2", "#F5C49C", "#DC9474", "#A5584A")
HAIR = Tone("#FFD0EE", "#FF62B4", "#D42F94", "#8C1770")
TRIM = Tone("#B5F8FF", "#2BD0FA", "#1685E8", "#134A9E")
PANEL = Tone("#A898FF", "#6B55EA", "#4A33BD", "#2D1F85")
FACE = Face(SKIN, Tone("#B8FFFF", "#22A8F0", "#123F9E", "#0E2566"), brow=HAIR.line, lips="#E8557A",
            eyeshadow="#B07CE0", jaw="oval", lid="round", mouth="beam")

FRINGE = shape("0,-116 -50,-106 -82,-68 -90,-18 -86,32 -66,90! -68,30 -65,-14 -54,-48 -34,-72! -30,-54 -14,-38! "
               "-14,-48 -11,-56! 10,-42 40,-32! 33,-40 30,-47! 50,-36 66,-18! 70,24 64,76! 84,34 90,-18 82,-68 48,-106")


def _ponytail():
    outline = shape("30,-104! 46,-142 92,-156 140,-126 164,-56 160,30 170,104 198,142! 172,138 152,116! 156,170 "
                    "140,222 108,254! 120,214 114,176! 102,196 84,204! 96,150 86,70 88,-10 80,-70")
    strands = (brush(HAIR.shade, 15, "70,-112 104,-70 106,30 114,170", "110,-112 136,-40 134,40 152,118")
               + brush(HAIR.line, 2.6, "70,-122 108,-92 118,-10", "136,30 142,80 153,118", "106,70 114,130 114,178"))
    sheen = brush(HAIR.light, 10, "56,-132 90,-144 126,-120") + brush(HAIR.light, 5, "126,-90 140,-40 140,10")
    return cel(outline, HAIR, wash(PANEL.light, 270, 90), strands, sheen)


def _fringe():
    tie = cel(tube("30,-118 52,-110 66,-92", 18, 22, 18), TRIM, depth=5)
    strands = (brush(HAIR.shade, 7, "-32,-102 -26,-78 -10,-55", "-26,-102 0,-70 32,-45", "-40,-96 -66,-56 -73,10")
               + brush(HAIR.line, 2.4, "-30,-110 -36,-92 -34,-70", "20,-84 52,-54 68,-16"))
    sheen = patch(HAIR.light, "-12,-102! 24,-100 54,-82 68,-56! 54,-68! 54,-61! 38,-78! 36,-70! 18,-88! 14,-82!",
                  "-46,-96! -66,-74 -75,-46! -64,-66! -61,-63!")
    clip = cel(star(-64, -52, 16, 8), GOLD, depth=3, weight=2)
    return tie + cel(FRINGE, HAIR, strands, sheen, depth=10) + clip


def _suit():
    outline = shape("-24,280! -50,294 -78,306! -72,346 -72,386 -58,426 -54,466 -76,504 -98,556 -100,616 -86,700 "
                    "-66,776 -62,812 -62,880! -8,880! -12,815 -12,780 -12,700 -12,640 -9,604! -2,640 12,700 26,778 "
                    "32,818 40,884! 94,876! 82,812 76,772 80,700 82,626 76,566 58,514 42,472 50,428 68,388 70,344 "
                    "78,300! 50,290 24,280!")
    sides = (shape("-80,350! -52,398 -38,466 -62,520 -80,600 -70,700 -50,790! -130,790! -130,400!",
                   "80,346! 48,398 28,470 46,524 64,600 64,700 62,790! 130,790! 130,400!"))
    yoke = shape("-90,270! 90,270! 90,332! 44,334 0,362! -44,338 -90,338!")
    knees = shape("-56,762! -36,750! -18,764! -18,800! -37,814! -55,800!",
                  "29,762! 48,748! 69,760! 74,796! 56,812! 35,800!")
    seams = (line(WHITE_CLOTH.line, 2.2, "0,362 -3,420 -6,480") + brush(WHITE_CLOTH.line, 2.2, "-8,500 -9,560 -9,606")
             + patch(WHITE_CLOTH.shade, "-56,396! -28,410 -2,404 24,410 54,394! 44,424! -2,420 -48,426!", opacity=0.7))
    badge = (cel(star(32, 374, 13, 6.5), GOLD, depth=3, weight=1.6)
             + line(TRIM.base, 5, "-44,368 -20,370", "-43,379 -28,380"))
    return cel(outline, WHITE_CLOTH, seams, cel(sides, PANEL, depth=5, weight=1.4),
               cel(yoke, PANEL, depth=6, weight=1.4),
               line(TRIM.base, 4, "-80,328 -42,328 0,351", "0,351 42,324 80,322"), badge,
               cel(knees, TRIM, depth=6, weight=1.8), depth=22)


def _gear():
    collar = cel(shape("-26,274! 0,285 27,274! 32,297! 0,311 -31,297!"), WHITE_CLOTH, line(TRIM.base, 5, "0,286 0,311"),
                 depth=8)
    belt = cel(shape("-60,466! -6,476 47,472! 55,496! -8,502 -74,490!"), DARK_CLOTH, depth=5)
    buckle = cel(circle(-7, 488, 17), STEEL, cel(circle(-7, 488, 9), TRIM, depth=3, weight=1.4), depth=4)
    pouch = cel(shape("42,494! 76,488! 86,528! 78,538! 54,542! 46,534!"), DARK_CLOTH,
                line(TRIM.base, 4, "44,510 80,504"), depth=7)
    return collar + belt + buckle + pouch


def _pauldron(outline, stripe):
    return cel(shape(outline), WHITE_CLOTH, line(TRIM.base, 6, stripe), depth=8)


def _waving_arm():
    outline = shape("62,304! 90,306 120,344 144,372! 160,336 182,292! 208,304! 198,356 174,408 152,424 128,412 96,380 "
                    "62,358!")
    gauntlet = cel(shape("150,336! 180,342 206,362! 230,290! 170,270!"), PANEL,
                   brush(PANEL.light, 5, "184,306 172,332"),
                   depth=8, weight=1.6)
    return cel(outline, WHITE_CLOTH, gauntlet, brush(WHITE_CLOTH.line, 2.4, "143,370 146,386 144,400"), depth=13)


def _carrying_arm():
    outline = shape("-64,312! -92,316 -120,362 -158,420 -168,456 -166,510 -158,556! -130,554! -124,500 -124,450 "
                    "-96,410 -66,364!")
    gauntlet = cel(shape("-180,490! -146,496 -110,486! -110,570! -180,570!"), PANEL, depth=8, weight=1.6)
    return cel(outline, WHITE_CLOTH, gauntlet, brush(WHITE_CLOTH.line, 2.4, "-122,448 -136,444 -148,448"), depth=13)


def _helmet():
    visor = cel(shape("-30,-22 14,-32 66,-24! 66,30! 20,36 -24,22"), PANEL, glow(ellipse(30, 34, 60, 40), TRIM.base),
                brush("#FFFFFF", 7, "-18,-10 6,-20 36,-20", opacity=0.85), depth=5, weight=2)
    ear = cel(circle(-46, 10, 14), TRIM, filled(circle(-46, 10, 5), TRIM.light), depth=4, weight=2)
    return cel(shape("0,-62 46,-44 64,0 54,46 30,62! -36,58! -58,34 -62,-6 -44,-46"), WHITE_CLOTH,
               line(HAIR.base, 13, "-40,-50 0,-52 50,-42"), visor, ear)


def figure():
    nova = Figure("nova", head=(4, 170, 5, 1.02), backdrop=BLUE)
    nova.swing("ponytail", "head", 80, 60, 3.5).swing("ponytail_tip", "ponytail", 122, 250, 7, lag=0.48)
    nova.swing("locks", "head", 3, 160, 2.5).swing("arm", "chest", 76, 326, 3, lag=0.1)
    wave = [(0.6, 0), (1.1, 11), (1.5, -7), (1.9, 11), (2.3, -7), (2.7, 10), (3.4, -2), (5.6, 3)]
    nova.bone("forearm", "arm", 150, 400).keys("forearm", "turn", *wave)
    nova.bone("hand", "forearm", 200, 286).keys("hand", "turn", *((round(time + 0.1, 1), turn) for time, turn in wave))
    footwear = boot(PANEL, TRIM)

    nova.on_head("ponytail", _ponytail(), Bend("ponytail", (60, 70), (120, 130)),
                 Bend("ponytail_tip", (0, 210), (0, 400)))
    nova.part("hand", "forearm", at((202, 280, 20), flipped(open_hand(SKIN)), cuff(TRIM, 35)),
              Bend("hand", (200, 286), (210, 258)))
    nova.part("arm", "chest", _waving_arm(), Bend("arm", (80, 330), (106, 352)),
              Bend("forearm", (128, 396), (166, 384)))
    nova.body(neck(SKIN), _suit(), at((-36, 988), flipped(footwear)), at((78, 988, -6), footwear), _gear(),
              _pauldron("52,291! 84,293 108,316 116,338! 92,352 66,356! 64,320", "66,346 92,342 114,328"))
    carried = at((-128, 590, 8), _helmet()) + _carrying_arm() + at((-143, 566, 172, 0.95), flipped(resting_hand(SKIN)),
                                                                   cuff(TRIM, 37))
    nova.part("helmet", "chest", carried + _pauldron("-52,295! -86,299 -108,326 -114,348! -90,360 -62,366! -62,326",
                                                     "-62,356 -90,350 -112,338"),
              Bend("hips", (-130, 380), (-130, 480)))
    nova.on_head("head", FACE.head(FRINGE))
    nova.eyes(FACE, blinks=(0.3, 3.7, 6.4))
    return nova.on_head("fringe", _fringe(), Bend("locks", (0, 190), (0, 270)))
