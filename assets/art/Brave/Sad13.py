import brave_cast

SIZE, build = brave_cast.sprite("Sad", 13)
