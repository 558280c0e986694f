"""The register's body, grade 1 (brass)."""
import floor_props

SIZE = (230, 170)


def build():
    return floor_props.register_body(1)
