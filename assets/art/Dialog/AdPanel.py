"""The ad-bonus dialog's panel: parchment with a title band under the counter ribbon."""
from kit import Doc
import ad_dialog

SIZE = ad_dialog.PANEL


def build():
    d = Doc(*SIZE)
    d.add(ad_dialog.panel(d))
    return d.svg()
