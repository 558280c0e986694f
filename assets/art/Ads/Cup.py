"""The video's big café cup."""
import house_ads

SIZE, build = (560, 440), house_ads.big_cup
