import succubi
SIZE, build = succubi.tachie(7)
