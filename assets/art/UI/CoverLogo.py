"""The café emblem on its own, transparent, for the loading cover."""
from kit import Doc
from emblem import emblem

SIZE = (320, 320)


def build():
    d = Doc(*SIZE)
    d.add(emblem(d, 160, 170, 284))
    return d.svg()
