"""The café hall in stage 3."""
import hall

SIZE = (hall.W, hall.H)


def build():
    return hall.hall(3)
