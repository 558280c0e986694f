#pragma once
// One icon of a picture-book list (on the clones of "ImageIcon"): a met succubus or adventurer
// opens her profile, a seen story replays; a locked entry ignores the tap.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "game/data/MasterData.h"

class FlashbackIcon : public eng::ComponentT<FlashbackIcon> {
 public:
  // Which list an icon belongs to.
  enum class Destination { Succubus = 0, Story = 1, Brave = 2 };

  eng::ObjectRef loadingObj;  // the screen's loading cover, found by name at wake
  // Set in the template's layout.
  eng::ObjectRef charProfileObj;
  eng::ObjectRef braveProfileObj;
  eng::ObjectRef profileBackButtonObj;
  eng::ObjectRef profileBackButtonBraveObj;
  // Copied from ImageListData at wake.
  std::vector<std::string> succubusIconList;
  std::vector<std::string> braveIconList;
  std::vector<std::string> mapIconList;
  Destination genre = Destination::Succubus;
  MasterData::Param* detailData = nullptr;  // the live row shown
  eng::Ref<eng::Label> nameLabel;           // set in the template: the name under the icon

  void awake() override;
  // The icon's button.
  void pushButton();

  // Whether the entry is met (or, for a story, seen).
  static bool unlocked(const MasterData::Param& row, Destination list);
  // The icon's sprite key for a met entry, or null (with a one-line warning) when the
  // picture list has no picture for its id.
  const std::string* iconFor(const MasterData::Param& row) const;
};
