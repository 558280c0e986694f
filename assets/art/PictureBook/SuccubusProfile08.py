import picture_book
SIZE, build = picture_book.succubus_profile(8)
