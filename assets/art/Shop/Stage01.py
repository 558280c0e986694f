"""The café hall in stage 1."""
import hall

SIZE = (hall.W, hall.H)


def build():
    return hall.hall(1)
