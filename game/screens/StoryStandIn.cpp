/*
 * Shows the name and first line of the chosen story, and ends it on a tap. The story is looked up
 * in awake by CommonFunction's AdventureId; ToNextConversation then unlocks, clears the audio and
 * goes back, in that order. Steps that need a missing singleton are skipped.
 */
#include "game/screens/StoryStandIn.h"

#include "game/data/CommonFunction.h"
#include "game/data/UserData.h"
#include "game/sound/AudioUtil.h"

void StoryStandIn::awake() {
  CommonFunction* common = CommonFunction::Instance();
  UserData* data = UserData::Instance();
  if (!common || !data) return;
  for (const MasterData::Param& row : data->Story) {
    if (row.id != common->AdventureId) continue;
    if (auto* title = TitleText.get()) title->text = row.name;
    if (auto* line = LineText.get()) line->text = row.explain;
    break;
  }
}

void StoryStandIn::ToNextConversation() {
  if (done_) return;
  // Set before anything else, so a second tap cannot unlock or go back twice.
  done_ = true;
  _stageReleasing();
  if (AudioUtil* audio = AudioUtil::Instance(runtime())) audio->Clear();
  if (CommonFunction* common = CommonFunction::Instance())
    common->BackToButtonFlashback(std::string(SceneName(SceneType::adventure)));
}

void StoryStandIn::_stageReleasing() {
  CommonFunction* common = CommonFunction::Instance();
  UserData* data = UserData::Instance();
  if (!common || !data) return;
  if (common->whereFromAdventureWithIs != SceneName(SceneType::main_game) || common->DoNotMove)
    return;
  std::vector<MasterData::Param*> stages = common->OpenedStageData();
  if (stages.empty()) return;
  // With 5 as the id of the last stage in the list, Succubus and Brave rows whose number1 is 5
  // open, and so does story 6.
  const int last = stages.back()->id;
  for (MasterData::Param* row : stages) row->new_opening = true;
  for (MasterData::Param& row : data->Succubus)
    if (row.number1 == last) row.opening = true;
  for (MasterData::Param& row : data->Brave)
    if (row.number1 == last) row.opening = true;
  for (MasterData::Param& row : data->Story)
    if (row.id == last + 1) row.opening = true;
  data->SetSave();
}
