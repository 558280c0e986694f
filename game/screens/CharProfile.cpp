#include "game/screens/CharProfile.h"

#include <iostream>

#include "game/data/Attribute.h"
#include "game/names/PictureBookNames.h"
#include "game/screens/StoryReplay.h"

namespace {

constexpr float kBright = 1.0f;
constexpr float kFaded = 120.0f / 255.0f;

// Tints a button's picture (and its label, so the text fades with it) white at `alpha`.
void tint(eng::Object* button, float alpha) {
  if (!button) return;
  if (auto* image = button->getComponent<eng::Image>()) image->color = {1, 1, 1, alpha};
  for (eng::Object* child : button->children())
    if (auto* label = child->getComponent<eng::Label>()) label->color.a = alpha;
}

}  // namespace

void CharProfile::onEnable() {
  const MasterData::Param* row = detailData;
  if (!row) return;
  if (nameText) nameText->text = row->name;
  if (profileText) profileText->text = row->profession;
  if (attributeText)
    if (const char* line = attributeName(row->attribute)) attributeText->text = line;

  if (eng::Object* o = profileImage.get())
    if (auto* image = o->getComponent<eng::Image>()) {
      if (row->id > 0 && row->id < int(sprites.size())) {
        image->sprite = sprites[std::size_t(row->id)];
      } else {
        std::cerr << "picture book: no profile picture for id " << row->id << "\n";
        image->sprite.clear();  // not the last one shown: that would be someone else
      }
    }

  namespace pb = names::picture_book;
  // Only the succubus panel has these; looked for on this panel only, so that the adventurer's
  // panel never recolours hers.
  if (eng::Object* first = object()->find(pb::kRecollectionButton1)) {
    tint(first, row->level_now >= kFirstRecollectionLevel ? kBright : kFaded);
    const float second = row->level_now >= kSecondRecollectionLevel ? kBright : kFaded;
    tint(object()->find(pb::kRecollectionButton2), second);
    tint(object()->find(pb::kCgButton), second);
  }
}

void CharProfile::recollectionButton1() {
  if (!detailData || detailData->level_now < kFirstRecollectionLevel) return;
  play(int(detailData->number3));
}

void CharProfile::recollectionButton2() {
  if (!detailData || detailData->level_now < kSecondRecollectionLevel) return;
  play(int(detailData->number3) + 1);
}

void CharProfile::cgButton() {
  if (!detailData || detailData->level_now < kSecondRecollectionLevel) return;
  eng::Object* viewer = cgObj.get();
  if (!viewer) return;
  const int index = detailData->id - 1;
  if (index < 0 || index >= int(cgImage.size())) {
    std::cerr << "picture book: no picture for succubus " << detailData->id << "\n";
    return;
  }
  if (auto* image = viewer->getComponent<eng::Image>()) image->sprite = cgImage[std::size_t(index)];
  viewer->setActive(true);
}

void CharProfile::cgButtonClose() {
  if (eng::Object* viewer = cgObj.get()) viewer->setActive(false);
}

void CharProfile::play(int stage) {
  // Not hidden again at once: the cover takes a second tap until the story is up, which would
  // otherwise open the story twice.
  startReplay(loadingObj.get(), stage);
}
