"""The rewarded video's round close button."""
import house_ads

SIZE, build = (130, 130), house_ads.close_button
