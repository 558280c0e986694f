"""The tray of the succubus icons."""
import enhance

SIZE = (1080, 330)


def build():
    return enhance.grid_frame()
