#include "engine/ui/Image.h"

namespace eng {

void Image::setFillAmount(float f) {
  // Written as a negated test so that NaN lands on 0 as well.
  fillAmount_ = !(f > 0) ? 0 : f > 1 ? 1 : f;
}

}  // namespace eng
