/*
 * Builds the game's own adverts out of sprites, labels and keyframes: a five-second rewarded video
 * with an end card, and a looping banner. Each part of the video creates its objects and adds its
 * tracks to one shared clip, which goes to a single animator after the last part. Tracks find
 * their targets by path below the animator's object, so an object's name and its track paths must
 * change together. Later objects lie above earlier ones, and the fades between scenes and designs
 * depend on that order. The ad network gets the two builders as callbacks.
 */
#include "scenes/HouseAds.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "game/names/StartupNames.h"
#include "game/widgets/ShowWith.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace {

// Also the time of the last key in many of the cup scene's tracks, so a longer video stretches
// those movements.
constexpr float kVideoLength = 5.0f;
// The three scenes of the video: castle, hall, cup.
constexpr float kHallAt = 1.7f;
// The castle has the time up to 1.7 s, the hall up to 3.4 s and the cup the rest. The castle and
// hall groups stay active 0.3 s longer, while the next backdrop fades in over them.
constexpr float kCupAt = 3.4f;
// The top bar's centre line (the canvas top is at y 960).
constexpr float kBarY = 875;
// Each banner design stays this long before the next takes over.
constexpr float kBannerTurn = 4.0f;

constexpr eng::Color kGold{1.0f, 0.95f, 0.76f, 1};
constexpr eng::Color kCrimson{0.69f, 0.12f, 0.27f, 1};
constexpr eng::Color kWood{0.29f, 0.15f, 0.09f, 1};

std::string ads(const char* name) {
  return std::string("Sprites/Ads/") + name;
}

eng::Vec3 uniform(float s) {
  return {s, s, 1};
}

// Whether the clip repeats is decided by its own loop flag: the banner passes one with loop set,
// the video one without.
void playOnce(eng::Object* o, eng::AnimationClip clip) {
  o->addComponent<eng::Animator>()->controller =
      eng::AnimatorController::Builder().state(clip.name, std::move(clip)).build();
}

eng::Label* outlinedLabel(eng::Object* parent, std::string name, std::string text, eng::Vec2 size,
                          eng::Vec2 pos, int fontSize, eng::Color color, eng::Color outline) {
  eng::Label* l = label(parent, std::move(name), std::move(text), size, pos, fontSize, color);
  l->bold = true;
  l->outline = outline;
  return l;
}

// --- the video's three scenes, each a group below the advert's animator

void castleScene(eng::Object* ad, eng::AnimationClip& clip) {
  eng::Object* castle = container(ad, "Castle", kCanvasSize);
  decor(castle, "Bg", "Sprites/Story/Bg12", kCanvasSize);
  decor(castle, "Logo", ads("LogoCard"), {960, 560}, {0, 260});
  decor(castle, "SparkleA", "Sprites/UI/Sparkle", {96, 96}, {-400, 520});
  decor(castle, "SparkleB", "Sprites/UI/Sparkle", {96, 96}, {410, 110});
  // a slow push in on the castle at dusk
  clip.localScale.push_back({"Castle/Bg", {{0, uniform(1.0f)}, {kHallAt + 0.3f, uniform(1.14f)}}});
  // the name lands: drops from large, overshoots, settles
  clip.localScale.push_back({"Castle/Logo",
                             {{0.2f, uniform(2.4f)},
                              {0.55f, uniform(0.92f)},
                              {0.7f, uniform(1.04f)},
                              {0.8f, uniform(1.0f)}}});
  // Opaque at 0.45 s, shortly before the drop reaches its smallest size at 0.55 s, so the landing
  // itself is seen in full.
  clip.alpha.push_back({"Castle/Logo", {{0.2f, 0}, {0.45f, 1}}});
  // Begins when the scale has settled at 0.8 s and lifts the logo 30 units until the hall takes
  // over, so the picture does not stand still.
  clip.anchoredPosition.push_back({"Castle/Logo", {{0.8f, {0, 260}}, {kHallAt, {0, 290}}}});
  // Both sparkles share the same keys. They burst out at 0.55 s, the moment the logo lands, and
  // make a quarter turn by 1.7 s.
  for (const char* s : {"Castle/SparkleA", "Castle/SparkleB"}) {
    clip.localScale.push_back({s,
                               {{0.55f, uniform(0)},
                                {0.75f, uniform(1.3f)},
                                {1.0f, uniform(0.8f)},
                                {1.3f, uniform(1.1f)},
                                {1.6f, uniform(0.9f)}}});
    clip.localRotationZ.push_back({s, {{0.55f, 0}, {kHallAt, 90}}});
  }
  // Off at 2.0 s. The hall's backdrop is opaque from 1.95 s, so the castle disappears unseen; a
  // slower fade there needs a later key here.
  clip.active.push_back({"Castle", {{0, true}, {kHallAt + 0.3f, false}}});
}

void hallScene(eng::Object* ad, eng::AnimationClip& clip) {
  eng::Object* hall = container(ad, "Hall", kCanvasSize);
  decor(hall, "Bg", "Sprites/Story/Bg01", kCanvasSize);
  // three hostesses slide in one after another: from the left, the right, then up in front
  struct Entry {
    const char* name;
    int tachie;
    // Positions outside the canvas and at rest. At -1100 a 720 wide picture ends at x -740, well
    // beyond the left edge at -540.
    eng::Vec2 from, to;
    // Second of the video at which she starts to move; she is at rest 0.35 s later.
    float at;
  };
  // Starts at 1.8, 2.0 and 2.2 s, so the last hostess stands still at 2.55 s. The third is created
  // last and therefore stands in front of the other two.
  const Entry cast[] = {
      {"LadyA", 1, {-1100, -290}, {-290, -290}, kHallAt + 0.1f},
      {"LadyB", 5, {1100, -290}, {290, -290}, kHallAt + 0.3f},
      {"LadyC", 9, {0, -1700}, {0, -470}, kHallAt + 0.5f},
  };
  for (const Entry& e : cast) {
    decor(hall, e.name, numberedKey("Sprites/Succubus/Tachie", e.tachie), {720, 1080}, e.from);
    const std::string path = std::string("Hall/") + e.name;
    // Overshoots by 4% of the way travelled. LadyA goes from -1100 to -290, 810 units, so she
    // swings 32.4 past to -257.6 before coming back; LadyC rises 1230 and overshoots by 49.2.
    const eng::Vec2 over{e.to.x + (e.to.x - e.from.x) * 0.04f,
                         e.to.y + (e.to.y - e.from.y) * 0.04f};
    // The last key repeats the resting place, which holds her still until the cup scene.
    clip.anchoredPosition.push_back(
        {path, {{e.at, e.from}, {e.at + 0.25f, over}, {e.at + 0.35f, e.to}, {kCupAt, e.to}}});
  }
  decor(hall, "Copy", ads("CopyPlate"), {1000, 200}, {0, 560});
  // At 2.35 s, while the third hostess is still rising. The plate is made after all three, so it
  // pops up over them and settles at 2.65 s.
  const float copyAt = kHallAt + 0.65f;
  clip.localScale.push_back({"Hall/Copy",
                             {{copyAt, {0.2f, 0.2f, 1}},
                              {copyAt + 0.2f, uniform(1.08f)},
                              {copyAt + 0.3f, uniform(1.0f)}}});
  clip.alpha.push_back({"Hall/Copy", {{copyAt, 0}, {copyAt + 0.15f, 1}}});
  // the hall fades in over the castle, then the castle group is switched off
  clip.alpha.push_back({"Hall/Bg", {{kHallAt, 0}, {kHallAt + 0.25f, 1}}});
  // The group stays until 3.7 s because the cup scene's backdrop needs until 3.6 s to cover it.
  clip.active.push_back({"Hall", {{0, false}, {kHallAt, true}, {kCupAt + 0.3f, false}}});
}

void cupScene(eng::Object* ad, eng::AnimationClip& clip) {
  eng::Object* cafe = container(ad, "Cafe", kCanvasSize);
  decor(cafe, "Bg", ads("CupBackdrop"), kCanvasSize);
  // Made before the cup, so the steam comes from behind its brim.
  decor(cafe, "Steam", ads("Steam"), {320, 360}, {-20, -100});
  // Waits below the canvas: 440 tall and centred at -1400, its top is at -1180, under the bottom
  // edge at -960.
  decor(cafe, "Cup", ads("Cup"), {560, 440}, {0, -1400});
  decor(cafe, "Sign", ads("OpenSign"), {940, 330}, {0, 470});
  decor(cafe, "SparkleA", "Sprites/UI/Sparkle", {96, 96}, {-330, -120});
  decor(cafe, "SparkleB", "Sprites/UI/Sparkle", {96, 96}, {340, 40});
  clip.alpha.push_back({"Cafe/Bg", {{kCupAt, 0}, {kCupAt + 0.2f, 1}}});
  outlinedLabel(cafe, "Welcome", "ご来店お待ちしております", {1000, 90}, {0, -680}, 52, kGold,
                kOutlinePurple);
  // The greeting comes last, from 4.3 to 4.6 s, once the sign has settled. It rises 40 units as it
  // fades in and then has 0.4 s to be read.
  clip.alpha.push_back({"Cafe/Welcome", {{kCupAt + 0.9f, 0}, {kCupAt + 1.2f, 1}}});
  clip.anchoredPosition.push_back(
      {"Cafe/Welcome", {{kCupAt + 0.9f, {0, -720}}, {kCupAt + 1.2f, {0, -680}}}});
  // the cup rises onto the counter and bounces once
  clip.anchoredPosition.push_back({"Cafe/Cup",
                                   {{kCupAt + 0.05f, {0, -1400}},
                                    {kCupAt + 0.35f, {0, -300}},
                                    {kCupAt + 0.45f, {0, -350}},
                                    {kCupAt + 0.55f, {0, -330}}}});
  // steam curls up from its brim, drifting and breathing
  clip.alpha.push_back(
      {"Cafe/Steam",
       {{kCupAt + 0.5f, 0}, {kCupAt + 0.8f, 0.95f}, {kCupAt + 1.2f, 0.6f}, {kVideoLength, 0.95f}}});
  // Steam starts at 3.9 s, during the cup's last small bounce, and climbs 60 units up to the end
  // of the video.
  clip.anchoredPosition.push_back(
      {"Cafe/Steam", {{kCupAt + 0.5f, {-20, -100}}, {kVideoLength, {-20, -40}}}});
  clip.localScale.push_back({"Cafe/Steam",
                             {{kCupAt + 0.5f, {0.8f, 0.7f, 1}},
                              {kCupAt + 1.0f, {1.05f, 1.0f, 1}},
                              {kVideoLength, {0.95f, 1.1f, 1}}}});
  // the sign stamps down
  const float signAt = kCupAt + 0.55f;
  // The stamp begins at 3.95 s, exactly when the cup comes to rest, and has settled at 4.25 s.
  // After that the sign swells slowly to 1.03, so the closing picture keeps moving.
  clip.localScale.push_back({"Cafe/Sign",
                             {{signAt, uniform(1.9f)},
                              {signAt + 0.2f, uniform(0.94f)},
                              {signAt + 0.3f, uniform(1.0f)},
                              {kVideoLength, uniform(1.03f)}}});
  clip.alpha.push_back({"Cafe/Sign", {{signAt, 0}, {signAt + 0.12f, 1}}});
  for (const char* s : {"Cafe/SparkleA", "Cafe/SparkleB"}) {
    // These burst at 4.15 s, as the sign hits its smallest size, the same pairing as the logo and
    // its sparkles in the castle scene.
    clip.localScale.push_back({s,
                               {{signAt + 0.2f, uniform(0)},
                                {signAt + 0.4f, uniform(1.2f)},
                                {signAt + 0.7f, uniform(0.8f)},
                                {kVideoLength, uniform(1.0f)}}});
    clip.localRotationZ.push_back({s, {{signAt, 0}, {kVideoLength, -120}}});
  }
  // There is no switch-off key, unlike in the castle and the hall: this scene runs to the end of
  // the clip.
  clip.active.push_back({"Cafe", {{0, false}, {kCupAt, true}}});
}

// These pieces are direct children of the advert, outside the scene groups, so switching a scene
// off leaves them showing. They are created after the scenes and lie above them.
void topBar(eng::Object* ad, bool testAd, eng::AnimationClip& clip) {
  decor(ad, "TopBar", ads("TopBar"), {1080, 170}, {0, kBarY});
  decor(ad, "AdTag", ads("AdTag"), {104, 48}, {-452, kBarY + 4});
  // The badge and the caption are looked up by these names in buildRewardedVideo, which ties them
  // to the countdown.
  decor(ad, "CountBadge", ads("CountBadge"), {120, 120}, {260, kBarY + 2});
  outlinedLabel(ad, "CountCaption", "秒", {70, 60}, {350, kBarY - 4}, 40, eng::Color::white(),
                kOutlinePurple);
  // The badge and its track are added together, so the clip has no track for a badge that was not
  // built.
  if (testAd) {
    decor(ad, "TestBadge", ads("TestBadge"), {232, 64}, {-270, kBarY + 4});
    // a slow blink so it cannot be missed
    clip.alpha.push_back({"TestBadge", {{0, 1}, {0.6f, 0.55f}, {1.2f, 1}}});
  }
}

// Hangs below the overlay, not below the advert, and has its own animator, so its clips are
// separate from the video's.
eng::Object* endCard(eng::Object& parent) {
  eng::Object* card = container(&parent, names::startup::kAdEndCard, kCanvasSize);
  // Does not catch taps itself; it only darkens the picture behind the panel.
  panel(card, "Dim", {0.04f, 0.0f, 0.07f, 0.55f}, kCanvasSize)->raycastTarget = false;
  eng::Object* p = decor(card, "Panel", ads("EndPanel"), {900, 760}, {0, -40})->object();
  outlinedLabel(p, "Thanks", "ご視聴ありがとうございました", {820, 90}, {0, 286}, 46,
                eng::Color::white(), kOutlinePurple);
  eng::Label* reward =
      label(p, "Reward", "報酬を獲得しました！", {840, 100}, {0, 104}, 64, kCrimson);
  reward->bold = true;
  decor(p, "Emblem", "Sprites/UI/CoverLogo", {320, 320}, {0, -90});
  eng::Label* hint = label(p, "Hint", "右上の×で閉じて受け取る", {840, 80}, {0, -306}, 38, kWood);
  hint->bold = true;
  decor(p, "SparkleA", "Sprites/UI/Sparkle", {96, 96}, {-330, 170});
  decor(p, "SparkleB", "Sprites/UI/Sparkle", {96, 96}, {330, 120});

  // pops in when the network shows it (an animator starts again each time its object is shown)
  eng::AnimationClip pop;
  pop.name = "Pop";
  pop.length = 1.6f;
  pop.localScale.push_back(
      {"Panel", {{0, uniform(0.3f)}, {0.18f, uniform(1.06f)}, {0.28f, uniform(1.0f)}}});
  pop.alpha.push_back({"Panel", {{0, 0}, {0.12f, 1}}});
  // Ends at 0.55, the opacity the dim was created with. Ending at 1 would black out the advert
  // behind the card.
  pop.alpha.push_back({"Dim", {{0, 0}, {0.2f, 0.55f}}});
  pop.localScale.push_back(
      {"Panel/Reward", {{0.25f, uniform(0.6f)}, {0.4f, uniform(1.15f)}, {0.5f, uniform(1.0f)}}});
  // The same swell as in the waiting clip, 0.4 s up and 0.4 s down. It is back at 1 by 1.4 s, so
  // the change to the loop at 1.6 s shows no jump.
  pop.localScale.push_back(
      {"Panel/Hint", {{0.6f, uniform(1.0f)}, {1.0f, uniform(1.07f)}, {1.4f, uniform(1.0f)}}});
  for (const char* s : {"Panel/SparkleA", "Panel/SparkleB"}) {
    pop.localScale.push_back(
        {s, {{0.3f, uniform(0)}, {0.5f, uniform(1.2f)}, {0.8f, uniform(0.9f)}}});
    pop.localRotationZ.push_back({s, {{0.3f, 0}, {1.6f, 90}}});
  }
  // the hint keeps breathing while the card waits for the tap
  eng::AnimationClip wait;
  wait.name = "Wait";
  wait.length = 0.8f;
  wait.loop = true;
  wait.localScale.push_back(
      {"Panel/Hint", {{0, uniform(1.0f)}, {0.4f, uniform(1.07f)}, {0.8f, uniform(1.0f)}}});
  // Pop runs once, and at its end the transition leads to Wait, which loops. Nothing leads back; a
  // new pop comes from showing the card again.
  card->addComponent<eng::Animator>()->controller = eng::AnimatorController::Builder()
                                                        .state("Pop", pop)
                                                        .state("Wait", wait)
                                                        .transition("Pop", "Wait")
                                                        .atEnd()
                                                        .build();
  // Comes after everything is built; the card stays hidden until it is activated, and that starts
  // the pop.
  card->setActive(false);
  return card;
}

}  // namespace

eng::ads::RewardedCreative buildRewardedVideo(eng::Object& parent, bool testAd) {
  // The advert is the first child of the overlay, so the countdown, the end card and the close
  // button, made below, lie above it.
  eng::Object* ad = container(&parent, "Ad", kCanvasSize);
  eng::AnimationClip clip;
  clip.name = "Play";
  clip.length = kVideoLength;
  castleScene(ad, clip);
  hallScene(ad, clip);
  cupScene(ad, clip);
  topBar(ad, testAd, clip);
  // Gives the clip away; tracks have to be added before this point.
  playOnce(ad, std::move(clip));

  // Centred over the count badge, but a child of the overlay rather than of the advert. It starts
  // at "5" to match the video's length; the text is written out here, so change it along with
  // kVideoLength.
  eng::Label* countdown = outlinedLabel(&parent, names::startup::kAdCountdown, "5", {120, 100},
                                        {260, kBarY + 4}, 64, kGold, kOutlinePurple);
  auto* follow = ad->addComponent<ShowWith>();
  follow->leader = countdown->object();
  // Hiding the countdown takes its badge and caption along, so no empty badge is left in the bar.
  follow->followers = {ad->find("CountBadge"), ad->find("CountCaption")};

  eng::Object* card = endCard(parent);
  // last, so it lies above everything else of the overlay and works at any time
  eng::Button* close = button(&parent, names::startup::kCloseButton, "Sprites/UI/ButtonClose",
                              {110, 110}, {460, kBarY}, "", 0, ButtonDown::SE::CLOSE_SE);
  // The caller receives the countdown, the close button and the hidden end card. No handler is put
  // on the button here.
  return {countdown, close, card->ref()};
}

void buildBanner(eng::Object& parent, bool testAd, eng::Vec2 size) {
  eng::Object* turns = container(&parent, "Designs", size);
  for (const char* design : {"BannerCafe", "BannerMenu", "BannerStaff"})
    decor(turns, design, ads(design), size);
  // As the last child of the group, the light passes over whichever design is showing.
  decor(turns, "Shine", ads("BannerShine"), {300, size.y}, {-size.x, 0});

  // Cafe lies at the bottom and always shows; Menu and then Staff fade in over it, and Staff
  // fades out again to hand back to Cafe, so every change is a cross-fade.
  const float t = kBannerTurn, fade = 0.4f;
  eng::AnimationClip clip;
  clip.name = "Turns";
  // Three turns of 4 s make a cycle of 12 s.
  clip.length = 3 * t;
  clip.loop = true;
  // Menu is active from 4 to 8.4 s and goes only when Staff, which starts fading in at 8 s, is
  // opaque above it. Switched off at 8 s, it would let Cafe show through the fade.
  clip.active.push_back({"BannerMenu", {{0, false}, {t, true}, {2 * t + fade, false}}});
  clip.alpha.push_back({"BannerMenu", {{t, 0}, {t + fade, 1}}});
  clip.active.push_back({"BannerStaff", {{0, false}, {2 * t, true}}});
  // Staff is fully gone at 12 s, exactly when the loop restarts with Cafe alone, so the restart
  // cannot be seen.
  clip.alpha.push_back(
      {"BannerStaff", {{2 * t, 0}, {2 * t + fade, 1}, {3 * t - fade, 1}, {3 * t, 0}}});
  // a band of light sweeps across each design soon after it arrives
  const float out = size.x / 2 + 200;
  // The band is 300 wide, so with its centre 200 beyond the banner's edge its near side is still
  // 50 outside. It enters and leaves completely.
  std::vector<eng::Keyframe<eng::Vec2>> sweep;
  std::vector<eng::Keyframe<bool>> shown;
  // Sweeps start at 0.6, 4.6 and 8.6 s, after the 0.4 s fades, and last 1.1 s. Between them the
  // position track carries the band back to the left; it is inactive then, so the return is not
  // seen.
  for (int i = 0; i < 3; ++i) {
    const float start = i * t + 0.6f;
    sweep.push_back({start, {-out, 0}});
    sweep.push_back({start + 1.1f, {out, 0}});
    shown.push_back({start, true});
    shown.push_back({start + 1.1f, false});
  }
  // Keeps the band hidden before the first sweep. It goes in at the front so that the keys stay in
  // order of time.
  shown.insert(shown.begin(), {0, false});
  clip.anchoredPosition.push_back({"Shine", sweep});
  clip.active.push_back({"Shine", shown});
  playOnce(turns, std::move(clip));

  // the tags sit on the designs' end pictures, clear of their words
  decor(&parent, "AdTag", ads("AdTag"), {104, 48}, {size.x / 2 - 62, size.y / 2 - 34});
  // Like the advert tag, it belongs to the banner itself and not to the changing group, so it
  // stays in place through all three designs.
  if (testAd)
    decor(&parent, "TestBadge", ads("TestBadge"), {232, 64}, {-size.x / 2 + 120, size.y / 2 - 38});
}

// Builds nothing itself: it passes the two functions, the video's first and the banner's second.
void registerHouseAds(eng::Runtime& rt) {
  rt.service<eng::ads::AdNetwork>().setHouseAds({buildRewardedVideo, buildBanner});
}

}  // namespace scenes
