import brave_cast

SIZE, build = brave_cast.sprite("Picture", 9)
