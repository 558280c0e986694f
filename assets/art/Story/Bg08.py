"""Story background: the castle library."""
import story_bg

SIZE, build = story_bg.sprite(8)
