"""The 「本日も営業中！」 signboard."""
import house_ads

SIZE, build = (940, 330), house_ads.open_sign
