"""The café hall in stage 7."""
import hall

SIZE = (hall.W, hall.H)


def build():
    return hall.hall(7)
