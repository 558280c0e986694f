"""Story background: the kitchen in the morning."""
import story_bg

SIZE, build = story_bg.sprite(3)
