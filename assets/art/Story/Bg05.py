"""Story background: the throne room."""
import story_bg

SIZE, build = story_bg.sprite(5)
