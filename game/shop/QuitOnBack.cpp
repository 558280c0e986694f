/*
 * On Back, clones the second shared dialog template, puts the quit question in its ConfirmBox and
 * leaves the rest to that box's callback.
 */
#include "game/shop/QuitOnBack.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/data/CommonFunction.h"
#include "game/service/ShopFloor.h"
#include "game/widgets/ConfirmBox.h"

bool QuitOnBack::onBack() {
  ShopFloor* shop = floor.get();
  // While question_ is set, a second press opens no second dialog.
  if (question_ || !shop || shop->arrivalsHeld() || shop->skillUnderWay()) return false;
  CommonFunction* common = CommonFunction::instance();
  if (!common || common->dialogBox.size() < 2 || !common->dialogBox[1]) return false;
  eng::Object* dialog = runtime().instantiate(*common->dialogBox[1], object(), false);
  dialog->setLocalScale({1, 1, 1});
  question_ = dialog;
  if (auto* box = dialog->getComponent<ConfirmBox>()) {
    box->textMain = "<size=50>ゲームを終了しますか？</size>";
    // The lambda holds a Ref, not a raw this, so an answer after this component has gone does
    // nothing.
    eng::Ref<QuitOnBack> self(this);
    box->endCallback = [self](bool yes) {
      QuitOnBack* me = self.get();
      if (!me) return;
      if (eng::Object* d = me->question_.get()) d->destroy();
      me->question_.reset();
      if (yes) me->runtime().quitApplication();
    };
  }
  return true;
}
