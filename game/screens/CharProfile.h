#pragma once
// A profile panel of the picture book ("CharProfile" for a succubus, "BraveProfile" for an
// adventurer): name, profile text, attribute and picture, filled in each time the panel comes
// up. The succubus panel also has her two recollections (from level 10 and 20) and her
// full-screen picture (from level 20), drawn faded below their level.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/MasterData.h"

class CharProfile : public eng::ComponentT<CharProfile> {
 public:
  static constexpr int kFirstRecollectionLevel = 10;
  static constexpr int kSecondRecollectionLevel = 20;

  // Set in the layout.
  eng::ObjectRef loadingObj;
  eng::Ref<eng::Label> nameText;
  eng::Ref<eng::Label> profileText;
  eng::Ref<eng::Label> attributeText;
  eng::ObjectRef profileImage;
  std::vector<std::string> sprites;         // profile pictures by id (entry 0 unused)
  MasterData::Param* detailData = nullptr;  // set by the icon tapped
  std::vector<std::string> cgImage;         // full-screen pictures by id - 1
  eng::ObjectRef cgObj;                     // the picture viewer

  void onEnable() override;

  void recollectionButton1();
  void recollectionButton2();
  void cgButton();
  void cgButtonClose();

 private:
  void play(int stage);
};
