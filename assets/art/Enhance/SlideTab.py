"""The help panel's tab."""
import enhance

SIZE = (96, 270)


def build():
    return enhance.slide_tab()
