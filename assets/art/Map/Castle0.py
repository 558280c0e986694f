"""The demon castle on the map before the café is known: dark, a few windows lit."""
import world_map

SIZE = (640, 760)


def build():
    return world_map.castle(False)
