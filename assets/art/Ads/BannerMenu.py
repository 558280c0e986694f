"""House banner: the new sweets."""
import house_ads

SIZE, build = (1080, 150), house_ads.banner_menu
