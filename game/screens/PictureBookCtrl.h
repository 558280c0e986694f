#pragma once
// The picture book: a choice of three lists (the succubi, the story recollections, the
// adventurers), each a grid of icons twelve to a page with locks on what is not yet met;
// profiles over a list, story replays, and the back button to the shop floor.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "game/data/MasterData.h"
#include "game/screens/FlashbackIcon.h"

class PictureBookCtrl : public eng::ComponentT<PictureBookCtrl> {
 public:
  using Destination = FlashbackIcon::Destination;
  static constexpr int kIconsPerPage = 12;

  // Found by name at wake.
  eng::ObjectRef choiceObj;
  eng::ObjectRef pictureBookListObj;
  eng::Ref<eng::Label> detailTitle;
  eng::ObjectRef iconOriginal;
  // Found by name when a profile closes.
  eng::ObjectRef charProfileObj;
  eng::ObjectRef braveProfileObj;
  eng::ObjectRef profileBackObj;
  eng::ObjectRef profileBackBraveObj;
  std::vector<eng::Ref<FlashbackIcon>> iconList;  // the open list's icons, in creation order
  std::string lockIcon;                           // set in the layout
  // Set in the layout: the page turners, each shown only where there is a page to turn to.
  eng::ObjectRef pageFrontButton;
  eng::ObjectRef pageBackButton;

  void awake() override;
  void start() override;

  void buttonRetrospective();
  void buttonSuccubusPictureBook();
  void buttonAdventurerIllustratedBook();
  void closeDetail();
  void closeCharBase();
  void closeBraveBase();
  // To page 2, and back to page 1.
  void pageFront();
  void pageBack();
  // Back to the shop floor.
  void buttonRemoveScene();

 private:
  void openList(const char* title, std::vector<MasterData::Param>& rows, Destination list);
  void openDetail();
  void listAcquisition(std::vector<MasterData::Param>& rows, Destination list);
  void listInitializing();
  void showPage(bool second);

  bool leaving_ = false;  // the back button's move runs once
};
