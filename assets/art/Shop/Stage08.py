"""The café hall in stage 8."""
import hall

SIZE = (hall.W, hall.H)


def build():
    return hall.hall(8)
