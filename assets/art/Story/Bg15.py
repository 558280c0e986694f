import story_event_castle
SIZE, build = story_event_castle.SIZE, story_event_castle.moonlit_queen
