"""The arrow between before and after."""
import enhance

SIZE = (80, 56)


def build():
    return enhance.result_arrow()
