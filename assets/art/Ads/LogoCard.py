"""The video's logo card: emblem, house name, ribbon."""
import house_ads

SIZE, build = (960, 560), house_ads.logo_card
