"""The café hall in stage 4."""
import hall

SIZE = (hall.W, hall.H)


def build():
    return hall.hall(4)
