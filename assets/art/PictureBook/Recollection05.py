import picture_book
SIZE, build = picture_book.recollection(5)
