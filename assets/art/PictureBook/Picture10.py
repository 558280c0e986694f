import picture_book
SIZE, build = picture_book.picture(10)
