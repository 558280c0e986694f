"""Story background: the café hall at night, after closing."""
import story_bg

SIZE, build = story_bg.sprite(2)
