/*
 * Plays one story line by line and then returns to the screen it was opened from. The story's id
 * is read on creation, start gathers its rows from the user data, and each tap either completes
 * the line being typed or moves on to the next one, which sets poses, texts, background and sound.
 * The last line, a confirmed skip and a story without lines all end in returnScene, which runs
 * once and may open new stages on the way out.
 */
#include "game/screens/AdventureCtrl.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "game/data/CommonFunction.h"
#include "game/data/UserData.h"
#include "game/names/StoryNames.h"
#include "game/navigation/CoverUI.h"
#include "game/sound/AudioUtil.h"
#include "game/widgets/ConfirmBox.h"

namespace {

constexpr eng::Color kLit = eng::Color::white();
constexpr eng::Color kDimmed{0.5f, 0.5f, 0.5f, 1};
constexpr eng::Vec3 kLitScale{2, 2, 0};
constexpr eng::Vec3 kDimmedScale{1.9f, 1.9f, 0};
constexpr float kPoseSeconds = 0.5f;

template <class T>
T* componentOf(eng::Object* o) {
  return o ? o->getComponent<T>() : nullptr;
}

void setActive(eng::Component* c, bool active) {
  if (c && c->object()) c->object()->setActive(active);
}

// The first object of that name below `o`, at any depth, switched off or not.
eng::Object* descendant(const eng::Object& o, std::string_view name) {
  for (eng::Object* c : o.children()) {
    if (c->name() == name) return c;
    if (eng::Object* hit = descendant(*c, name)) return hit;
  }
  return nullptr;
}

// The start of a line for a warning: about twenty characters, never cut inside one.
std::string opening(const std::string& text) {
  // The limit is 60 bytes, or 20 characters of three bytes each. If byte 60 is a UTF-8
  // continuation byte, the end moves back to the start of that character; a shorter text is
  // returned whole.
  std::size_t end = std::min<std::size_t>(text.size(), 60);
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

// The picture of `list` at `index`, or null (with a warning naming the story and the line) when
// the index is outside it, so that a bad row keeps the picture on screen.
const std::string* pictureAt(const std::vector<std::string>& list, int index, const char* what,
                             const MasterData::Param& line) {
  // The pointer leads into the list itself, so it holds only while the list is unchanged. With 13
  // pictures, 0 to 12 are accepted.
  if (index >= 0 && index < int(list.size())) return &list[std::size_t(index)];
  std::cerr << "story " << line.id << ": no " << what << " " << index << " (line \""
            << opening(line.explain) << "\"); keeping the picture\n";
  return nullptr;
}

}  // namespace

void AdventureCtrl::awake() {
  if (CommonFunction* common = CommonFunction::instance()) reproducingEventId = common->adventureId;
  // By name, our own first: over the picture book or the enhancement screen their objects are
  // on screen too. The event picture starts switched off, which only a search below us finds.
  auto named = [this](const char* name) -> eng::Object* {
    if (eng::Object* o = descendant(*object(), name)) return o;
    return runtime().find(name);
  };
  namespace story = names::story;
  adventureName = componentOf<eng::Label>(named(story::kAdventureName));
  speechName = componentOf<eng::Label>(named(story::kNameText));
  // The label and the typewriter sit on the same object: one holds the text, the other reveals it.
  speech = componentOf<eng::Label>(named(story::kConversationText));
  characterFeed = componentOf<eng::Typewriter>(named(story::kConversationText));
  poseLeft = componentOf<eng::Image>(named(story::kPoseLeft));
  poseRight = componentOf<eng::Image>(named(story::kPoseRight));
  nextObj = named(story::kNextArrow);
  background = componentOf<eng::Image>(named(story::kBackGround));
  eventBackGround = componentOf<eng::Image>(named(story::kEventBackGround));
  setActive(poseLeft.get(), false);
  setActive(poseRight.get(), false);
}

void AdventureCtrl::start() {
  playListAcquisition();
  // An empty story still leaves through returnScene, so the player is not stuck on a screen with
  // nothing to read.
  if (storyDetaList.empty()) {
    std::cerr << "story " << reproducingEventId << ": no lines; ending it\n";
    returnScene();
    return;
  }
  conversationReload();
  checkBgmSe();
}

void AdventureCtrl::update() {
  arrowUpdate();
}

void AdventureCtrl::playListAcquisition() {
  UserData* data = UserData::instance();
  if (!data) return;
  // The list points into the user data's own rows, in table order, so that table must not be
  // resized while a story plays.
  for (MasterData::Param& row : data->story)
    if (row.id == reproducingEventId) storyDetaList.push_back(&row);
  if (!storyDetaList.empty() && adventureName) adventureName->text = storyDetaList.front()->name;
}

void AdventureCtrl::conversationReload() {
  if (talkCount < 0 || talkCount >= int(storyDetaList.size())) return;
  const MasterData::Param& line = *storyDetaList[std::size_t(talkCount)];
  checkBgmSe();

  // The pose that speaks is lit and shows the speaker; a pose spoken over is dimmed and keeps
  // its picture; −1 takes it away; anything else leaves it as it is.
  struct Pose {
    eng::Image* image;
    float cue;
    // A reference, so that a tween started in the loop is kept in poseTweens_ and the next line
    // can stop it.
    eng::Tween& tween;
  };
  // Both poses take their picture from number1. With number2 = 1 and number3 = 0, the left pose
  // grows to 2 and shows that picture while the right one turns grey and shrinks to 1.9.
  for (Pose pose : {Pose{poseLeft.get(), float(line.number2), poseTweens_[0]},
                    Pose{poseRight.get(), line.number3, poseTweens_[1]}}) {
    if (!pose.image) continue;
    eng::Object* o = pose.image->object();
    if (pose.cue == 1) {
      o->setActive(true);
      pose.image->color = kLit;
      // A quick reader can reach the next line within the half second, and two tweens would then
      // pull at one scale.
      pose.tween.kill();
      pose.tween = eng::scaleTo(o, kLitScale, kPoseSeconds);
      if (const std::string* key =
              pictureAt(tachieForConversation, line.number1, "standing picture", line))
        pose.image->sprite = *key;
    } else if (pose.cue == 0) {
      // A pose that is switched off stays off here; only a cue of 1 brings it up.
      pose.image->color = kDimmed;
      pose.tween.kill();
      pose.tween = eng::scaleTo(o, kDimmedScale, kPoseSeconds);
    } else if (pose.cue == -1) {
      o->setActive(false);
    }
  }

  if (adventureName) adventureName->text = line.name;
  if (eng::Label* name = speechName.get()) {
    name->text = line.profession;
    if (auto* feed = name->object()->getComponent<eng::Typewriter>()) feed->play();
  }
  if (eng::Label* text = speech.get()) text->text = line.explain;
  if (characterFeed) characterFeed->play();

  // −1 keeps the current background. This leaves the method, so anything added below is skipped
  // for such lines.
  if (line.attribute == -1) return;
  // A background that does not exist leaves the screen's pictures as they are.
  const std::string* key = pictureAt(backgroundImage, line.attribute, "background", line);
  if (!key) return;
  setActive(eventBackGround.get(), false);
  // Indexes 0 to 12 go to the normal background and 13 upwards to the event picture. The normal
  // one keeps its sprite meanwhile, so it is there again once the event picture is switched off.
  if (line.attribute <= 12) {
    if (background) background->sprite = *key;
  } else if (eng::Image* event = eventBackGround.get()) {
    event->object()->setActive(true);
    event->sprite = *key;
  }
}

void AdventureCtrl::checkBgmSe() {
  if (talkCount < 0 || talkCount >= int(storyDetaList.size())) return;
  const MasterData::Param& line = *storyDetaList[std::size_t(talkCount)];
  AudioUtil* audio = AudioUtil::instance(runtime());
  if (!audio) return;
  // −1 leaves the music alone. 3 gives "StoryBGM3" and 100 gives "STAGE100_BGM".
  if (const int n = line.skll_id1; n != -1) {
    std::string key =
        n >= 100 ? "STAGE" + std::to_string(n) + "_BGM" : "StoryBGM" + std::to_string(n);
    audio->play(key, AudioUtil::AudioType::BGM, nullptr, false, true);
  }
  if (const int n = line.skll_id2; n != -1)
    audio->play("StorySE" + std::to_string(n), AudioUtil::AudioType::SE, nullptr, false, false);
}

// Checked each frame: the arrow shows only once the line is fully typed, and never without a
// typewriter.
void AdventureCtrl::arrowUpdate() {
  if (eng::Object* arrow = nextObj.get())
    arrow->setActive(characterFeed && characterFeed->progress() == 1);
}

void AdventureCtrl::toNextConversation() {
  if (returning_) return;  // the story is over; the screen is on its way out
  // The first tap on a line still being typed only completes it; it takes another to move on.
  if (characterFeed && characterFeed->progress() != 1) {
    characterFeed->setProgress(1);
    return;
  }
  talkCount += 1;
  // With three lines talkCount runs 0, 1, 2, and the tap that makes it 3 ends the story.
  if (talkCount == int(storyDetaList.size()))
    returnScene();
  else
    conversationReload();
}

void AdventureCtrl::buttonRemoveScene() {
  eng::Ref<AdventureCtrl> self(this);
  // The callback is built before the box exists, so it shares this holder, which is filled once
  // openUnder has returned.
  auto dialog = std::make_shared<eng::ObjectRef>();
  ConfirmBox* box = ConfirmBox::openUnder(
      *object(), "<size=50>スキップします、\nよろしいですか？</size>", [self, dialog](bool yes) {
        // The box goes on either answer; after a no the story continues where it was. The
        // controller is checked separately because it may be gone by then.
        if (eng::Object* d = dialog->get()) d->destroy();
        if (yes)
          if (AdventureCtrl* ctrl = self.get()) ctrl->returnScene();
      });
  if (box) *dialog = box->object();
}

void AdventureCtrl::returnScene() {
  // Reading to the end and confirming a skip can both lead here; the second call must not release
  // stages or leave again.
  if (returning_) return;
  returning_ = true;
  if (storyBanner) storyBanner->bannerEnd();
  if (eng::Object* cover = loadingObj.get()) {
    cover->setActive(true);
    if (auto* ui = cover->getComponent<CoverUI>()) ui->fadeOut(0.5f);
  }
  // Done before the way back is started, so the new openings are saved by then.
  stageReleasing();
  storyDetaList.clear();
  if (AudioUtil* audio = AudioUtil::instance(runtime())) audio->clear();
  if (CommonFunction* common = CommonFunction::instance())
    common->backToButtonFlashback(std::string(sceneName(SceneType::adventure)));
}

void AdventureCtrl::stageReleasing() {
  CommonFunction* common = CommonFunction::instance();
  UserData* data = UserData::instance();
  if (!common || !data) return;
  // Only a story entered from the floor opens anything; a replay from another screen changes no
  // progress.
  if (common->whereFromAdventureWithIs != sceneName(SceneType::main_game) || common->doNotMove)
    return;
  std::vector<MasterData::Param*> stages = common->openedStageData();
  if (stages.empty()) return;
  // The last stage in the list decides what opens: with id 4, the succubus and brave rows whose
  // number1 is 4, and story 5.
  const int last = stages.back()->id;
  for (MasterData::Param* row : stages) row->new_opening = true;
  for (MasterData::Param& row : data->succubus)
    if (row.number1 == last) row.opening = true;
  for (MasterData::Param& row : data->brave)
    if (row.number1 == last) row.opening = true;
  for (MasterData::Param& row : data->story)
    if (row.id == last + 1) row.opening = true;
  // One save after all the flags are set, so that they are stored together.
  data->setSave();
}
