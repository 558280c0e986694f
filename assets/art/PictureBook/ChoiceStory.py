import picture_book
SIZE, build = picture_book.choice("Story")
