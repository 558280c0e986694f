"""Story background: the castle's outer gate by day."""
import story_bg

SIZE, build = story_bg.sprite(0)
