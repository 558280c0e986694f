"""Slice 0 of the map screen's picture (left to right)."""
import world_map

SIZE = (world_map.TILE + 2 * world_map.BLEED, world_map.H)


def build():
    return world_map.tile(0)
