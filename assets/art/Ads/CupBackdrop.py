"""The video's last scene: lamp light behind the cup."""
import house_ads

SIZE, build = (1080, 1920), house_ads.cup_backdrop
