"""The hall before the café opens: dusty, bare, a few candles."""
import hall

SIZE = (hall.W, hall.H)


def build():
    return hall.hall(0)
