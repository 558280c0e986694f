#include "game/widgets/SaveNotice.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/data/UserData.h"
#include "game/widgets/MessageBox.h"

namespace {
constexpr const char* kSaveFailed =
    "<size=40>セーブできませんでした。\n端末の空き容量を増やしてください。\n"
    "お店はこのまま営業を続けられます。</size>";
constexpr const char* kSaveWorksAgain =
    "<size=40>セーブできるようになりました。\nここまでの営業もちゃんと記録しました。</size>";
}  // namespace

void SaveNotice::update() {
  const UserData* store = UserData::instance();
  if (!store || store->saveFailing() == saidFailing_) return;
  saidFailing_ = store->saveFailing();
  say(saidFailing_ ? kSaveFailed : kSaveWorksAgain);
}

void SaveNotice::say(const char* text) {
  // The news replaces an earlier notice still open.
  if (eng::Object* old = shown_.get()) old->destroy();
  if (!messageBox) return;
  eng::Object* dialog = runtime().instantiate(*messageBox, object(), false);
  // Above whatever screen is open: the box's own layer is the dialogs', lifted to this one's.
  auto* layer = dialog->getComponent<eng::Canvas>();
  const auto* own = object()->getComponent<eng::Canvas>();
  if (layer && own) layer->sortingOrder = own->sortingOrder;
  if (auto* box = dialog->getComponent<MessageBox>()) box->textMain = text;
  shown_ = dialog;
}
