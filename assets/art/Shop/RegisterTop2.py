"""The register's top (display and bell), grade 2 (gold with gems)."""
import floor_props

SIZE = (230, 110)


def build():
    return floor_props.register_top(2)
