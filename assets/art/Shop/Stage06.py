"""The café hall in stage 6."""
import hall

SIZE = (hall.W, hall.H)


def build():
    return hall.hall(6)
