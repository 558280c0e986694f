"""The story screen's NextArrow."""
import story_ui

SIZE = (72, 60)
build = story_ui.next_arrow
