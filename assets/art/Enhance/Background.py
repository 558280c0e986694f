"""The salon behind the enhancement screen."""
import enhance

SIZE = (1080, 1920)


def build():
    return enhance.background()
