"""The plate under the video's countdown."""
import house_ads

SIZE, build = (120, 120), house_ads.count_badge
