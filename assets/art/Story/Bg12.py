"""Story background: the demon castle from outside at dusk."""
import story_bg

SIZE, build = story_bg.sprite(12)
