"""Renders the clips named on the command line, or all of them, and checks each as the game will decode it."""

import subprocess
import sys
from pathlib import Path

import numpy as np

from . import energy_guns, guns, interface, kit, mastering, music, rackets, sabers, vapes

CLIPS = {name: clip for family in (interface, guns, energy_guns, sabers, vapes, rackets, music)
         for name, clip in family.CLIPS.items()}
FULL_SCALE = 32767
LOUDNESS_TOLERANCE = 1.0


def encode(signal, path, quality):
    channels = signal.size // len(signal)
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={kit.RATE}", "--serial=1",
                    f"--quality={quality}", f"--output={path}", "-"],
                   input=np.round(signal * FULL_SCALE).astype("<i2").tobytes(), check=True)


def decode(path):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", path], capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<i2") / FULL_SCALE


def faults(decoded, kind):
    if mastering.peak(decoded) >= 0:
        yield "clips"
    if abs(mastering.loudness(decoded) - kind.loudness) > LOUDNESS_TOLERANCE:
        yield "misses the loudness of its kind"
    if kind.loops and mastering.join_step(decoded) > 1:
        yield "clicks at its join"


def bake(name):
    """Writes one clip, prints its measurements and returns whether it is sound."""
    kind, render = CLIPS[name]
    kit.seed(name)
    signal = mastering.master(render(), kind)
    path = Path("assets", kind.folder, f"{name}.ogg")
    encode(signal, path, kind.quality)

    decoded = decode(path).reshape(signal.shape)
    found = list(faults(decoded, kind))
    join = f"join {mastering.join_step(decoded):.2f}" if kind.loops else ""
    print(f"{name:20}{kit.duration(decoded):6.2f} s{mastering.peak(decoded):7.1f} dB"
          f"{mastering.loudness(decoded):7.1f} LUFS  {join}", *(f"ERROR: it {fault}" for fault in found))
    return not found


def main(names):
    for name in names:
        if name not in CLIPS:
            sys.exit(f"There is no sound called '{name}'.")
    if not all([bake(name) for name in names or CLIPS]):
        sys.exit("Some sounds failed their checks.")


if __name__ == "__main__":
    main(sys.argv[1:])
