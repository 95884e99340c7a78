"""Kira, the DJ: long blue hair, headphones, a gold bomber jacket and a peace sign."""
from sprites.palette import MAGENTA
from sprites.shapes import circle, ellipse, filled

from .body import DARK_CLOTH, GOLD, WHITE_CLOTH, at, cuff, neck, peace_hand, resting_hand, shoe
from .face import Face
from .figure import Bend, Figure
from .pen import Tone, brush, cel, flipped, line, patch, shape, tube, wash

SKIN = Tone("#FFF3E8", "#FFD9C0", "#EFA896", "#B9665F")
HAIR = Tone("#C4FAFF", "#35C8F5", "#1F86DB", "#17559F")
UNDER_HAIR = Tone("#35C8F5", "#1F86DB", "#1B5DB8", "#143F8A")
PINK = Tone("#FFB3EC", "#F945B6", "#BD1F9A", "#6F1269")
JEANS = Tone("#8FA2FF", "#5565DE", "#3A3DA8", "#24246E")
FACE = Face(SKIN, Tone("#FFB8F5", "#B04BE8", "#4A1C96", "#2A1060"), brow=HAIR.line, lips="#F0607F",
            eyeshadow="#E982B4", jaw="heart", lid="sharp", mouth="laugh")

FRINGE = shape("-4,-118 -52,-108 -84,-70 -92,-14 -88,44 -74,92 -56,118! -66,70 -68,20 -62,-16! -52,-34 -40,-48! "
               "-41,-36 -45,-24! -16,-40 8,-68! 4,-50 -4,-33! 18,-50 32,-76! 46,-48 64,-24! 70,20 68,66 56,114! 78,84 "
               "90,36 92,-20 82,-70 48,-108")


def _long_hair():
    outline = shape("0,-112 -70,-90 -98,-20 -106,70 -126,160 -140,240 -126,310 -100,346! -106,310 -100,280! -84,322 "
                    "-50,350! 60,340! 96,312 108,276! 116,306 110,338! 142,290 150,226 130,146 108,64 98,-20 70,-90")
    strands = brush(UNDER_HAIR.line, 3, "-88,60 -104,160 -116,250", "92,60 112,150 128,250", "-70,90 -78,180 -96,270")
    shine = brush(HAIR.base, 9, "-96,40 -108,120 -128,210", "100,70 116,130 134,200")
    return cel(outline, UNDER_HAIR, wash(PINK.base, 330, 170),
               patch(UNDER_HAIR.line, "-60,20! 62,20! 70,200! -66,200!"),
               shine, strands)


def _fringe():
    sheen = patch(HAIR.light, "-76,-52! -66,-76 -40,-92 -2,-98! -12,-84! -18,-89! -30,-74! -34,-83! -50,-64! -53,-73!",
                  "42,-94! 62,-80 74,-56! 62,-66! 60,-60! 50,-78! 46,-75!")
    strands = (brush(HAIR.shade, 7, "28,-108 -14,-76 -41,-46", "30,-108 20,-86 7,-64", "-58,-44 -76,10 -72,80")
               + brush(HAIR.line, 2.4, "26,-112 33,-96 32,-74", "-48,-60 -62,-30 -68,10", "52,-60 68,-26 78,30"))
    return cel(FRINGE, HAIR, wash(PINK.base, 135, 40, 0.8), strands, sheen, depth=10)


def _headphones():
    band = cel(tube("-92,-20 -80,-82 -44,-116 0,-125 44,-116 80,-82 92,-20", 13, 17, 13), WHITE_CLOTH, depth=4)
    cup = (cel(ellipse(88, 4, 15, 37), DARK_CLOTH, depth=5)
           + cel(shape("94,-28! 110,-20 116,4 110,28 94,36! 90,4"), PINK, brush(PINK.light, 5, "101,-18 106,0 103,18"),
                 depth=5))
    return band + cup + flipped(cup)


def _jeans():
    outline = shape("-40,470! -56,510 -72,565 -76,630 -70,710 -65,775 -74,826 -86,880 -94,940 -101,978! -65,986! "
                    "-53,938 -34,872 -22,818 -13,780 1,700 12,634 16,602! 20,640 22,710 22,780 21,815 17,865 20,935 "
                    "20,980! 56,980! 63,930 76,860 74,806 77,770 94,690 105,610 102,550 82,500 58,460!")
    shadows = patch(JEANS.shade, "-60,460! 70,450! 80,500! 10,506 -60,520!")
    shine = brush(JEANS.light, 13, "-50,580 -52,660 -46,750", "52,600 50,670 42,750", opacity=0.45)
    seams = brush(JEANS.line, 2.4, "11,490 14,545 16,604", "-62,536 -38,526 -28,498", "92,524 64,516 52,490",
                  "-50,792 -40,798 -26,794", "30,790 46,796 64,790", "-88,950 -76,960 -62,958", "24,950 38,957 56,950")
    stripes = line(WHITE_CLOTH.base, 5, "-62,546 -66,630 -60,710 -56,775 -65,830 -77,884 -92,980")
    belt = cel(shape("-44,470! 8,470 60,458! 69,477! 10,490 -51,490!"), PINK, depth=5)
    buckle = cel(circle(11, 480, 10), GOLD, depth=4)
    return cel(outline, JEANS, shadows, shine, seams, stripes, depth=17) + belt + buckle


def _top():
    outline = shape("-30,294! -20,316 2,324 22,316 32,296! 66,310! 68,385 56,430 57,464! 8,474 -42,474! -44,430 "
                    "-64,385 -64,306!")
    shade = patch(WHITE_CLOTH.shade, "-50,396! -20,414 6,410 34,414 60,396! 60,428! 10,426 -50,432!", opacity=0.6)
    bolt = cel(shape("10,338! -14,374! 1,375! -6,402! 22,364! 7,363! 17,338!"), PINK, depth=3, weight=1.6)
    folds = brush(WHITE_CLOTH.line, 2, "-18,446 -14,458 -15,470", "30,440 24,454 25,468")
    return cel(outline, WHITE_CLOTH, shade, line(WHITE_CLOTH.shade, 20, "34,310 44,380 40,470"), bolt, folds)


def _jacket():
    left = shape("-27,284! -56,294 -82,304! -80,350 -84,410 -76,448! -36,456! -42,410 -43,366 -34,320")
    right = shape("28,286! 58,299 84,313! 80,356 88,408 86,440! 48,448! 49,408 47,366 37,322")
    zips = line(WHITE_CLOTH.base, 7, "-33,310 -43,366 -42,410 -36,456", "36,312 47,366 49,408 48,448")
    creases = brush(GOLD.line, 2.4, "-72,392 -62,408 -60,430", "76,388 67,404 66,424")
    panels = cel(left + right, GOLD, zips, creases, brush(GOLD.light, 8, "-56,322 -64,350 -64,380"), depth=10)
    hems = shape("-78,444! -35,452! -33,472! -72,465!", "47,444! 87,436! 84,457! 47,465!")
    collar = shape("-24,270! -42,280 -52,298! -40,318 -34,340! -26,304", "25,272! 44,283 54,302! 44,320 39,342! 28,306")
    return panels + cel(hems, DARK_CLOTH, depth=5) + cel(collar, DARK_CLOTH, depth=5)


def _raised_sleeve():
    outline = shape("-66,304! -88,306 -112,330 -138,372! -146,350 -152,332! -196,338! -202,372 -192,424 -168,460 "
                    "-138,458 -104,424 -66,376!")
    stripe = (patch(PINK.base, "-80,300! -108,328 -138,370! -135,388! -104,342 -74,312!")
              + line(PINK.base, 11, "-187,336 -191,378 -180,424 -156,462"))
    folds = (patch(GOLD.shade, "-135,388! -137,406 -146,428! -122,410 -96,362! -118,384")
             + brush(GOLD.line, 2.8, "-139,366 -136,396 -146,424", "-136,400 -126,412 -124,426",
                     "-166,338 -164,352 -167,366"))
    return cel(outline, GOLD, stripe, folds, depth=14)


def _akimbo_sleeve():
    outline = shape("68,312! 92,316 122,346 162,390 184,426 176,456 150,486 128,502! 104,468! 116,446 128,428! 100,406 "
                    "68,380!")
    stripe = line(PINK.base, 11, "88,316 120,354 156,396 172,428 162,456 124,494")
    folds = brush(GOLD.line, 2.8, "124,430 140,424 156,426", "126,427 134,412 134,400", "114,472 128,460 140,456")
    return cel(outline, GOLD, patch(GOLD.shade, "70,340! 100,392 134,424! 120,440! 60,400!"), stripe, folds, depth=12)


def figure():
    kira = Figure("kira", head=(-5, 177, -6, 1.04), backdrop=MAGENTA)
    kira.swing("hair", "head", 0, 230, 3).swing("hair_tips", "hair", 10, 380, 4, lag=0.45)
    kira.swing("locks", "head", -4, 160, 2.5)
    kira.swing("arm", "chest", -80, 330, 2.5, lag=0.1).swing("forearm", "arm", -160, 425, 5, cycles=4, lag=0.1)
    kira.swing("hand", "forearm", -176, 320, 7, cycles=4, lag=0.25)
    wrist, hip_wrist = (-176, 314, -6), (108, 492, -128, 0.94)
    sneaker = shoe(PINK, WHITE_CLOTH, WHITE_CLOTH, laces=WHITE_CLOTH.base)
    to_hip = Bend("hips", (130, 380), (130, 480))

    kira.on_head("hair", _long_hair(), Bend("hair", (0, 200), (0, 340)), Bend("hair_tips", (0, 340), (0, 500)))
    kira.part("akimbo", "chest", _akimbo_sleeve(), to_hip)
    kira.part("hand", "forearm", at(wrist, peace_hand(SKIN), cuff(DARK_CLOTH)), Bend("hand", (-176, 322), (-178, 292)))
    kira.part("sleeve", "chest", _raised_sleeve(), Bend("arm", (-76, 340), (-104, 350)),
              Bend("forearm", (-122, 400), (-156, 400)))
    kira.body(neck(SKIN), _jeans(), at((38, 984), sneaker), at((-84, 988, 6), flipped(sneaker)), _top(), _jacket())
    kira.part("hip_hand", "hips", at(hip_wrist, resting_hand(SKIN), cuff(DARK_CLOTH)))
    kira.on_head("head", FACE.head(FRINGE, filled(circle(50, 30, 1.8), SKIN.line)))
    kira.eyes(FACE, blinks=(1.6, 4.9, 5.3))
    kira.on_head("fringe", _fringe(), Bend("locks", (0, 190), (0, 290)))
    return kira.on_head("headphones", _headphones())
