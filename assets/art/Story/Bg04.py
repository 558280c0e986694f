"""Story background: a candle-lit tower bedroom at night."""
import story_bg

SIZE, build = story_bg.sprite(4)
