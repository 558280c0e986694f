"""Steam rising from the video's cup."""
import house_ads

SIZE, build = (320, 360), house_ads.steam
