"""The café hall in stage 9."""
import hall

SIZE = (hall.W, hall.H)


def build():
    return hall.hall(9)
