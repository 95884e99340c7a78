"""Bakes the models and their icons: all of them, or those named as `pistol`, `guns/pistol` or `guns`."""
import argparse
import os
import subprocess
import sys
from pathlib import Path

ART = Path(__file__).resolve().parents[1]


def parse_arguments(arguments):
    parser = argparse.ArgumentParser(prog="scripts/bake-art models", description=__doc__)
    parser.add_argument("names", nargs="*")
    parser.add_argument("--preview", type=Path, metavar="FOLDER",
                        help="leave assets/ alone, and draw each model from three sides into this folder")
    parser.add_argument("--threads", type=int, default=0, help="render threads (default: one for each core)")
    return parser.parse_args(arguments)


def main():
    """The recipes need Blender's modules, so the work is done by `models.workshop` inside it."""
    threads = parse_arguments(sys.argv[1:]).threads
    command = ["blender", "--background", "--factory-startup", "--python-use-system-env", "--threads", str(threads),
               "--python-exit-code", "1", "--python-expr", "import models.workshop as w; w.main()", "--", *sys.argv[1:]]
    # Blender chatters on standard output; the workshop reports on standard error.
    return subprocess.run(command, stdout=subprocess.DEVNULL, env={**os.environ, "PYTHONPATH": str(ART)}).returncode


if __name__ == "__main__":
    sys.exit(main())
