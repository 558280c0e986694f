"""Story background: the volcano village at festival time."""
import story_bg

SIZE, build = story_bg.sprite(11)
