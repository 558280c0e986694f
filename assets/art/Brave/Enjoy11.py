import brave_cast

SIZE, build = brave_cast.sprite("Enjoy", 11)
