"""Story background: the café hall by day."""
import story_bg

SIZE, build = story_bg.sprite(1)
