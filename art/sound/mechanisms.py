"""The noises of moving parts. `size` scales a part: 1 is a rifle's, and a larger one sounds lower."""

from .kit import at, burst, chance, contour, crackle, formants, mix, noise, ring, saw, shaped, thump, unit, whoosh

# The moments of the "Reload" animation that every gun shares.
MAGAZINE_OUT = 0.25
MAGAZINE_SEATED = 0.85
ACTION_RACKED = 1.1


def tick(size=1.0):
    """A catch or a pawl."""
    return unit(mix(burst(2200 / size, 10000, 0.0018), 0.5 * ring(chance.uniform(2500, 3100) / size, 0.007)))


def clack(size=1.0):
    """Steel slamming home, with the small bounce that follows."""
    strike = mix(burst(700 / size, 7000, 0.007 * size),
                 0.5 * ring(chance.uniform(1050, 1350) / size, 0.018 * size),
                 0.45 * thump(420 / size, 190 / size, 0.014 * size))
    return unit(mix(strike, 0.45 * at(0.016 * size, tick(size))))


def knock(size=1.0):
    """A palm on a hollow part."""
    return unit(mix(burst(250 / size, 1500 / size, 0.013), 0.8 * thump(260 / size, 120 / size, 0.025)))


def scrape(seconds, size=1.0):
    grit = noise(seconds) + 2 * crackle(seconds, 700)
    return shaped(formants(grit, {1300 / size: 0.7, 2300 / size: 1, 3900 / size: 0.7}), {0: 0, 0.7: 1, 1: 0})


def rattle(seconds, count, size=1.0):
    """Loose links or cases."""
    clinks = (chance.uniform(0.3, 1) * ring(chance.uniform(2200, 4200) / size, 0.014) for _ in range(count))
    return unit(mix(*(at(chance.uniform(0, seconds), clink) for clink in clinks)))


def rack(size=1.0, travel=0.12):
    """An action drawn back and let go; it slams shut after `travel`."""
    return mix(0.3 * scrape(travel * 0.5, size), 0.6 * at(travel * 0.35, clack(size * 0.8)),
               0.25 * at(travel * 0.5, scrape(travel * 0.5, size * 0.9)), at(travel, clack(size)))


def servo(seconds, start, end):
    motor = saw(contour(seconds, {0: start, 1: end})) + 0.4 * noise(seconds)
    return shaped(formants(motor, {900: 1, 2100: 0.8, 3600: 0.4}, 4), {0: 0, 0.15: 1, 0.85: 1, 1: 0})


def vent(seconds, centre=5000):
    """Gas let out of a valve."""
    return whoosh(seconds, {0: centre, 1: centre * 0.55}, {0: 0, 0.05: 1, 0.4: 0.4, 1: 0}, 1.2)
