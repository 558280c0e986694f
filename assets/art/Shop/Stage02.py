"""The café hall in stage 2."""
import hall

SIZE = (hall.W, hall.H)


def build():
    return hall.hall(2)
