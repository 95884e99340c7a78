"""The list of recipes, which the modules of this family fill as they are imported."""
from dataclasses import dataclass
from typing import Callable, Optional

from .icon import Icon

RECIPES = []


@dataclass(frozen=True)
class Recipe:
    folder: str
    name: str
    build: Callable
    icon: Optional[Icon]
    icon_only: bool

    @property
    def path(self):
        return f"{self.folder}/{self.name}"

    def answers_to(self, name):
        return name in (self.folder, self.name, self.path)


def recipe(folder, icon=None, name=None, icon_only=False):
    """Registers a function that returns a Model, under its own name unless another is given."""
    def register(build):
        RECIPES.append(Recipe(folder, name or build.__name__, build, icon, icon_only))
        return build
    return register
