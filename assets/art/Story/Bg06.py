"""Story background: the lost woods at dusk."""
import story_bg

SIZE, build = story_bg.sprite(6)
