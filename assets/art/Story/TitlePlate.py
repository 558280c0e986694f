"""The story screen's TitlePlate."""
import story_ui

SIZE = (760, 110)
build = story_ui.title_plate
