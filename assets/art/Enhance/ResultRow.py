"""One before-and-after row of the result window."""
import enhance

SIZE = (800, 90)


def build():
    return enhance.result_row()
