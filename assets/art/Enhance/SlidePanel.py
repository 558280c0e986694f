"""The sliding help panel."""
import enhance

SIZE = (720, 860)


def build():
    return enhance.slide_panel()
