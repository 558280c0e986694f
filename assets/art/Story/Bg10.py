"""Story background: the underground lake."""
import story_bg

SIZE, build = story_bg.sprite(10)
