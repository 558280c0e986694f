"""The story screen's Banner."""
import story_ui

SIZE = (1080, 160)
build = story_ui.banner
