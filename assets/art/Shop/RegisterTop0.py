"""The register's top (display and bell), grade 0 (simple wood)."""
import floor_props

SIZE = (230, 110)


def build():
    return floor_props.register_top(0)
