"""The rewarded video's top bar."""
import house_ads

SIZE, build = (1080, 170), house_ads.top_bar
