"""The light that sweeps across a banner."""
import house_ads

SIZE, build = (300, 150), house_ads.banner_shine
