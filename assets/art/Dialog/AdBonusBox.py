"""The box of the bonus this view earns, with its caption tab."""
from kit import Doc
import ad_dialog

SIZE = (840, 360)


def build():
    d = Doc(*SIZE)
    d.add(ad_dialog.bonus_box(d, *SIZE))
    return d.svg()
