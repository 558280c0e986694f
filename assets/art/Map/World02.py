"""Slice 2 of the map screen's picture (left to right)."""
import world_map

SIZE = (world_map.TILE, world_map.H)


def build():
    return world_map.tile(2)
