"""The 「テスト広告」 badge of test ads."""
import house_ads

SIZE, build = (232, 64), house_ads.test_badge
