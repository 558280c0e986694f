import picture_book
SIZE, build = picture_book.brave_profile(3)
