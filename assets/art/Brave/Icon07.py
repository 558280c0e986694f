import brave_cast

SIZE, build = brave_cast.sprite("Icon", 7)
