"""A skill-point marker: a small pink gem set in gold."""
import floor_ui

SIZE = (40, 40)


def build():
    return floor_ui.skill_point()
