"""The ad-bonus dialog's watch button: big crimson body with a video badge (no label)."""
from kit import Doc
import ad_dialog

SIZE = (600, 170)


def build():
    d = Doc(*SIZE)
    d.add(ad_dialog.watch_button(d, *SIZE))
    return d.svg()
