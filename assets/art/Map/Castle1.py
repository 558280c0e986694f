"""The demon castle on the map once the café is known: lit, lanterns strung, its sign out."""
import world_map

SIZE = (640, 760)


def build():
    return world_map.castle(True)
