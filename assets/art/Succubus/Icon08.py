import succubi
SIZE, build = succubi.icon(8)
