"""The veil over the level-up button while it cannot be pressed."""
import enhance

SIZE = (470, 134)


def build():
    return enhance.button_cover()
