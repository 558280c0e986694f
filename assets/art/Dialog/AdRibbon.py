"""The ad-bonus dialog's counter ribbon (the game writes the count on it)."""
from kit import Doc
import ad_dialog

SIZE = (900, 190)


def build():
    d = Doc(*SIZE)
    d.add(ad_dialog.ribbon(d, *SIZE))
    return d.svg()
