"""Story background: a balcony under the stars."""
import story_bg

SIZE, build = story_bg.sprite(7)
