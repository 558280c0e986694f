/*
 * Handles a tap on one picture-book icon, with genre deciding which lock flag, picture list and
 * target apply. A locked row stops the tap; a story goes straight to the replay, while the other
 * two genres hand their live row to a profile panel and then show it.
 */
#include "game/screens/FlashbackIcon.h"

#include <iostream>

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/data/CommonFunction.h"
#include "game/data/ImageListData.h"
#include "game/names/StartupNames.h"
#include "game/screens/CharProfile.h"
#include "game/screens/StoryReplay.h"

void FlashbackIcon::awake() {
  // The screen's loading cover.
  loadingObj = runtime().find(names::startup::kLoading);
  if (ImageListData* lists = ImageListData::instance()) {
    succubusIconList = lists->succubusIconList;
    braveIconList = lists->braveIconList;
    mapIconList = lists->mapIconList;
  }
}

// Succubus rows are unlocked by opening; story and adventurer rows both use new_opening.
bool FlashbackIcon::unlocked(const MasterData::Param& row, Destination list) {
  return list == Destination::Succubus ? row.opening : row.new_opening;
}

// Lists are indexed by id - 1, so id 1 takes entry 0. An empty key counts as no picture, and
// callers must handle the null.
const std::string* FlashbackIcon::iconFor(const MasterData::Param& row) const {
  const std::vector<std::string>& list = genre == Destination::Succubus ? succubusIconList
                                         : genre == Destination::Story  ? mapIconList
                                                                        : braveIconList;
  const int index = row.id - 1;
  if (index >= 0 && index < int(list.size()) && !list[std::size_t(index)].empty())
    return &list[std::size_t(index)];
  std::cerr << "picture book: no icon for " << (genre == Destination::Story ? "story " : "id ")
            << row.id << "; showing it without one\n";
  return nullptr;
}

void FlashbackIcon::pushButton() {
  if (!detailData || !unlocked(*detailData, genre)) return;
  if (genre == Destination::Story) {
    // For a story row the id is itself the stage to play.
    startReplay(loadingObj.get(), detailData->id);
    return;
  }
  const bool succubus = genre == Destination::Succubus;
  eng::Object* panel = (succubus ? charProfileObj : braveProfileObj).get();
  eng::Object* back = (succubus ? profileBackButtonObj : profileBackButtonBraveObj).get();
  if (!panel) return;
  if (auto* profile = panel->getComponent<CharProfile>()) profile->detailData = detailData;
  // The panel fills itself in as it comes up, so the record is set first.
  panel->setActive(true);
  if (back) back->setActive(true);
}
