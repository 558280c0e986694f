"""The story screen's Skip."""
import story_ui

SIZE = (210, 96)
build = story_ui.skip_button
