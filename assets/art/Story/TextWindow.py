"""The story screen's TextWindow."""
import story_ui

SIZE = (1040, 430)
build = story_ui.text_window
