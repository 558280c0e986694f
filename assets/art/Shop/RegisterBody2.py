"""The register's body, grade 2 (gold with gems)."""
import floor_props

SIZE = (230, 170)


def build():
    return floor_props.register_body(2)
