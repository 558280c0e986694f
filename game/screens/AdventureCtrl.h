#pragma once
// The story screen: plays the lines of one story (the Story rows of CommonFunction::adventureId,
// in table order) one tap at a time — speaker, line revealed by a typewriter, standing pictures
// lit or dimmed, backgrounds, music and effects — and at the end goes back to where the story
// was started from, opening the next stage when it was a stage story played from the shop floor.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Typewriter.h"
#include "game/ads/StoryBanner.h"
#include "game/data/MasterData.h"

class AdventureCtrl : public eng::ComponentT<AdventureCtrl> {
 public:
  eng::Ref<StoryBanner> storyBanner;
  int reproducingEventId = 0;
  eng::Ref<eng::Label> adventureName;
  // Standing pictures by a line's number1 (0: nobody, empty key).
  std::vector<std::string> tachieForConversation;
  // Backgrounds by a line's attribute (13 and up: event pictures).
  std::vector<std::string> backgroundImage;
  eng::ObjectRef loadingObj;
  std::vector<MasterData::Param*> storyDetaList;
  eng::Ref<eng::Label> speechName;
  eng::Ref<eng::Label> speech;
  eng::Ref<eng::Typewriter> characterFeed;
  eng::Ref<eng::Image> poseLeft;
  eng::Ref<eng::Image> poseRight;
  eng::ObjectRef nextObj;
  eng::Ref<eng::Image> background;
  eng::Ref<eng::Image> eventBackGround;
  int talkCount = 0;

  void awake() override;
  void start() override;
  void update() override;

  // The tap area: completes the line being revealed, or goes on to the next line.
  void toNextConversation();
  // The skip button: asks, and ends the story on yes.
  void buttonRemoveScene();

 private:
  void playListAcquisition();
  void conversationReload();
  void checkBgmSe();
  void arrowUpdate();
  void returnScene();
  void stageReleasing();

  bool returning_ = false;    // the story's end runs once
  eng::Tween poseTweens_[2];  // the poses' scale tweens: a new line replaces a running one
};
