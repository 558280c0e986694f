import brave_cast

SIZE, build = brave_cast.sprite("Walk", 20)
