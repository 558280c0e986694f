"""The café table in service: tea, a cake and a lit candle."""
import floor_props

SIZE = (300, 210)


def build():
    return floor_props.table(service=True)
