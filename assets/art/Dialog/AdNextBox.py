"""The smaller, muted box of the bonus after this one, with its caption tab."""
from kit import Doc
import ad_dialog

SIZE = (780, 270)


def build():
    d = Doc(*SIZE)
    d.add(ad_dialog.next_box(d, *SIZE))
    return d.svg()
