"""The gold held, in a dark well with a coin."""
import enhance

SIZE = (460, 100)


def build():
    return enhance.money_plate()
