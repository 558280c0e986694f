import tachie_brave_lord
SIZE, build = tachie_brave_lord.SIZE, tachie_brave_lord.build
