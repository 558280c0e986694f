"""The closed hall door: arched double wooden door with iron bands and studs."""
import floor_props

SIZE = (240, 340)


def build():
    return floor_props.door()
