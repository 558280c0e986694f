"""The small counter the register stands on."""
import floor_props

SIZE = (340, 200)


def build():
    return floor_props.counter()
