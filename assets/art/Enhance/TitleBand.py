"""The screen's title band."""
import enhance

SIZE = (1080, 170)


def build():
    return enhance.title_band()
