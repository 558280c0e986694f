"""A round café table, empty, clean cloth."""
import floor_props

SIZE = (300, 210)


def build():
    return floor_props.table(service=False)
