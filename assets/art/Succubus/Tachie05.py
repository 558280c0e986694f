import succubi
SIZE, build = succubi.tachie(5)
