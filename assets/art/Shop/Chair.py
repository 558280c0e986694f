"""The customer's chair: carved back, velvet cushion."""
import floor_props

SIZE = (170, 190)


def build():
    return floor_props.chair()
