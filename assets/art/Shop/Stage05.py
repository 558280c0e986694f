"""The café hall in stage 5."""
import hall

SIZE = (hall.W, hall.H)


def build():
    return hall.hall(5)
