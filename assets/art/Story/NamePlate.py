"""The story screen's NamePlate."""
import story_ui

SIZE = (400, 96)
build = story_ui.name_plate
