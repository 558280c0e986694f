"""The small 「広告」 tag."""
import house_ads

SIZE, build = (104, 48), house_ads.ad_tag
