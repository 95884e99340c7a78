"""A model: named nodes that carry shapes, and the animations that move them."""
from typing import NamedTuple

import numpy as np

from .shape import Shape, join
from .space import transform


class Key(NamedTuple):
    """A node's pose at a time: a move in its parent's space and a turn about its origin, both from rest."""
    time: float
    move: tuple = (0, 0, 0)
    turn: tuple = (0, 0, 0)


class Node:
    def __init__(self, name, parent, at, turn):
        self.name, self.parent, self.at, self.turn = name, parent, at, turn
        self.shape = Shape()
        # Where the node's own model stands in one that includes it, so that its paints come along.
        self.paint_origin = np.zeros(3)

    @property
    def matrix(self):
        """From the node's own space to the model's."""
        local = transform(self.at, self.turn)
        return self.parent.matrix @ local if self.parent else local

    def add(self, *shapes):
        """Adds shapes that are drawn in the node's own space."""
        self.shape = join([self.shape, *shapes])
        return self

    def place(self, *shapes):
        """Adds shapes that are drawn in the model's space."""
        return self.add(join(shapes).transformed(np.linalg.inv(self.matrix)))


class Model:
    def __init__(self):
        self.nodes = []
        self.animations = {}

    def node(self, name, parent=None, at=(0, 0, 0), turn=(0, 0, 0)):
        """Adds a node, placed in its parent's space. One that is given no shapes is an empty."""
        self.nodes.append(Node(name, parent, at, turn))
        return self.nodes[-1]

    def find(self, name):
        return {node.name: node for node in self.nodes}[name]

    def animate(self, animation, node, keys):
        """Gives a node its keys in the named animation. Neighbouring keys must be less than half a turn apart."""
        self.animations.setdefault(animation, {})[node] = keys

    def include(self, other, at=(0, 0, 0)):
        """Takes over another model's nodes, to show several models in one icon."""
        holder = self.node("Included", at=at)
        for node in other.nodes:
            node.parent = node.parent or holder
            node.paint_origin += at
        self.nodes += other.nodes
        return self
