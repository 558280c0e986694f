"""Story background: the courtyard garden at dusk."""
import story_bg

SIZE, build = story_bg.sprite(9)
