import tachie_brave
SIZE, build = tachie_brave.sprite(1)
