import story_event_cafe
SIZE, build = story_event_cafe.SIZE, story_event_cafe.opening_day
