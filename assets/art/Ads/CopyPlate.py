"""The video's catch copy."""
import house_ads

SIZE, build = (1000, 200), house_ads.copy_plate
