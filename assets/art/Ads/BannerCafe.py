"""House banner: the café's sign."""
import house_ads

SIZE, build = (1080, 150), house_ads.banner_cafe
