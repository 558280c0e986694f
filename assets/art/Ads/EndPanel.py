"""The panel of the video's end card."""
import house_ads

SIZE, build = (900, 760), house_ads.end_panel
