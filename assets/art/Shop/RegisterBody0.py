"""The register's body, grade 0 (simple wood)."""
import floor_props

SIZE = (230, 170)


def build():
    return floor_props.register_body(0)
