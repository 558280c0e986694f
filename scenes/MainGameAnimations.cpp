// The shop floor's animation controllers. Figures' controllers carry the sprites of their
// character, so those are made once per character; the rest are shared by every user.
#include <string>

#include "game/names/MainGameNames.h"

#include "scenes/MainGameParts.h"
#include "scenes/Widgets.h"

namespace scenes::maingame {

namespace {

// Makes a clip without any tracks; the caller pushes those on afterwards. Looping has to be asked
// for, so a clip made without the third argument plays through once.
eng::AnimationClip clip(const char* name, float length, bool loop = false) {
  eng::AnimationClip c;
  c.name = name;
  c.length = length;
  c.loop = loop;
  return c;
}

// Puts a flat layout offset on z = 0, as position tracks take Vec3 keys. The sum is done in Vec2
// first: `kWalkBody + {0, 12}` becomes a point 12 units above the body's place.
eng::Vec3 at(eng::Vec2 p) {
  return {p.x, p.y, 0};
}

// A dialog's controller: it starts at rest, then comes in and goes out by its clips' names.
Controller restInOut(const eng::AnimationClip& rest, const eng::AnimationClip& in,
                     const eng::AnimationClip& out) {
  // Each state takes its clip's name, so renaming a clip also renames the state that callers have
  // to ask for. No transitions are added: nothing here leads from one state to the next, and the
  // dialog's owner has to play each by name. Keep `rest` first, as the builder is told of no
  // starting state in any other way.
  return eng::AnimatorController::Builder()
      .state(rest.name, rest)
      .state(in.name, in)
      .state(out.name, out)
      .build();
}

// A reel's faces while it spins: the blur and the symbols flicking past, every 0.07 s, until it
// stops on `last` at `stop`. `phase` starts each reel elsewhere in the strip, so that no two
// show the same face while they spin.
eng::Track<std::string> spinningReel(const std::string& path, int phase, float stop,
                                     const char* last) {
  // Every other entry is the blur, so a symbol shows for one step between two blurred ones. The
  // strip repeats after six steps, about 0.42 s.
  static const char* const kFaces[] = {"Sprites/Skill/ReelBlur", "Sprites/Skill/ReelHeart",
                                       "Sprites/Skill/ReelBlur", "Sprites/Skill/ReelCup",
                                       "Sprites/Skill/ReelBlur", "Sprites/Skill/ReelBat"};
  eng::Track<std::string> track{path, {}};
  // `phase` is used as an index into the strip, so it must not be negative. Phase 1, for example,
  // begins on ReelHeart.
  int i = phase;
  // The strict comparison keeps each spinning key before `stop`, so the key for `last` stays the
  // latest one and the times keep rising. With `stop` 1.9 and phase 0 the final spinning key falls
  // at about 1.89 with i = 27, and 27 % 6 = 3 gives ReelCup.
  for (float t = 0; t < stop; t += 0.07f, ++i) track.keys.push_back({t, kFaces[i % 6]});
  track.keys.push_back({stop, last});
  return track;
}

}  // namespace

// The one figure controller without a sprite track: it only moves the body, so all walkers can use
// it and each keeps the picture its template was built with. It is built on the first call and
// kept in the function's static.
Controller walkController() {
  static const Controller c = [] {
    eng::AnimationClip walk = clip("walk", 0.6f, true);
    // The empty path is the animator's own object, here the figure's body. The keys are whole
    // positions, not offsets, so each has to include `kWalkBody`. The body rises twice per loop,
    // at 0.15 s and 0.45 s, once for each step.
    walk.localPosition.push_back({"",
                                  {{0.0f, at(kWalkBody)},
                                   {0.15f, at(kWalkBody + eng::Vec2{0, 12})},
                                   {0.3f, at(kWalkBody)},
                                   {0.45f, at(kWalkBody + eng::Vec2{0, 12})},
                                   {0.6f, at(kWalkBody)}}});
    // One sway from side to side spans both steps. The last key equals the first, so the loop
    // closes without a jerk.
    walk.localRotationZ.push_back({"", {{0.0f, -4}, {0.3f, 4}, {0.6f, -4}}});
    return eng::AnimatorController::Builder().state("walk", walk).build();
  }();
  return c;
}

// `k` counts from 0 while the sprite names count from 1, so k = 0 uses Sad1 and Enjoy1 if
// numberedKey appends the number plainly. The result is not kept in a static because the sprites
// differ by `k`: each call builds a new controller. No transition joins the two states, so the
// change from "sad" to "enjoy" has to come from outside.
Controller seatedController(int k) {
  const std::string sad = numberedKey("Sprites/Brave/Sad", k + 1);
  const std::string enjoy = numberedKey("Sprites/Brave/Enjoy", k + 1);

  // Waiting: slumps a little now and then, a sweat drop beside the head.
  eng::AnimationClip waiting = clip("sad", 2.4f, true);
  waiting.sprite.push_back({"", {{0.0f, sad}}});
  // Both clips set both emotes. If one clip left an emote out, the emote shown by the other clip
  // could stay up after the switch. The paths must match the names of the children that
  // buildFigureTemplates puts under the body.
  waiting.active.push_back({"SadEmote", {{0.0f, true}}});
  waiting.active.push_back({"Hearts", {{0.0f, false}}});
  waiting.localPosition.push_back({"",
                                   {{0.0f, at(kSeatedBody)},
                                    {1.2f, at(kSeatedBody + eng::Vec2{0, -6})},
                                    {2.4f, at(kSeatedBody)}}});
  waiting.localScale.push_back(
      {"", {{0.0f, {1, 1, 1}}, {1.2f, {1.02f, 0.97f, 1}}, {2.4f, {1, 1, 1}}}});
  // The drop slides down 12 units and back in step with the slump. Its place is relative to the
  // body, so it also follows the body's own movement.
  waiting.localPosition.push_back(
      {"SadEmote", {{0.0f, {86, 92, 0}}, {1.2f, {86, 80, 0}}, {2.4f, {86, 92, 0}}}});

  // Served: bounces happily, hearts rising beside the head.
  eng::AnimationClip served = clip("enjoy", 0.8f, true);
  served.sprite.push_back({"", {{0.0f, enjoy}}});
  served.active.push_back({"SadEmote", {{0.0f, false}}});
  served.active.push_back({"Hearts", {{0.0f, true}}});
  // The hop is over by 0.4 s; the equal keys at 0.4 s and 0.8 s keep the body on the seat for the
  // rest of the loop.
  served.localPosition.push_back({"",
                                  {{0.0f, at(kSeatedBody)},
                                   {0.2f, at(kSeatedBody + eng::Vec2{0, 14})},
                                   {0.4f, at(kSeatedBody)},
                                   {0.8f, at(kSeatedBody)}}});
  served.localScale.push_back({"",
                               {{0.0f, {1.03f, 0.97f, 1}},
                                {0.2f, {0.98f, 1.03f, 1}},
                                {0.4f, {1.03f, 0.97f, 1}},
                                {0.8f, {1, 1, 1}}}});
  // The hearts climb 26 units and then start again from the bottom. They have faded to 0.3 by
  // then, which softens the jump back.
  served.localPosition.push_back({"Hearts", {{0.0f, {84, 96, 0}}, {0.8f, {90, 122, 0}}}});
  served.alpha.push_back({"Hearts", {{0.0f, 1}, {0.6f, 1}, {0.8f, 0.3f}}});

  return eng::AnimatorController::Builder().state("sad", waiting).state("enjoy", served).build();
}

// Built anew on each call, as the two sprites belong to character `k` (from 0, with sprite numbers
// from 1).
Controller serveController(int k) {
  const std::string a = numberedKey("Sprites/Succubus/ServeA", k + 1);
  const std::string b = numberedKey("Sprites/Succubus/ServeB", k + 1);
  eng::AnimationClip serve = clip("Serve", 1.0f, true);
  // Each pose holds for half of the loop, and the position track lifts the figure in the middle of
  // each, at 0.25 s and 0.75 s.
  serve.sprite.push_back({"", {{0.0f, a}, {0.5f, b}}});
  serve.localPosition.push_back({"",
                                 {{0.0f, at(kServeOffset)},
                                  {0.25f, at(kServeOffset + eng::Vec2{0, 8})},
                                  {0.5f, at(kServeOffset)},
                                  {0.75f, at(kServeOffset + eng::Vec2{0, 8})},
                                  {1.0f, at(kServeOffset)}}});
  return eng::AnimatorController::Builder().state("Serve", serve).build();
}

// Only the child "HeadImage" is scaled, so the object that carries the animator keeps its own
// scale.
Controller waitingPulseController() {
  static const Controller c = [] {
    eng::AnimationClip pulse = clip("Waiting", 1.4f, true);
    pulse.localScale.push_back(
        {"HeadImage", {{0.0f, {1, 1, 1}}, {0.7f, {1.1f, 1.1f, 1}}, {1.4f, {1, 1, 1}}}});
    return eng::AnimatorController::Builder().state("Waiting", pulse).build();
  }();
  return c;
}

Controller magicCircleController() {
  static const Controller c = [] {
    // It must be invisible again by the time its controller is switched off (2.5 s).
    eng::AnimationClip spin = clip("Spin", 2.4f);
    spin.localRotationZ.push_back({"", {{0.0f, 0}, {2.4f, -300}}});
    // It overshoots to 1.05, settles by 0.6 s, then keeps swelling slowly while the alpha track
    // takes it away.
    spin.localScale.push_back({"",
                               {{0.0f, {0.3f, 0.3f, 1}},
                                {0.4f, {1.05f, 1.05f, 1}},
                                {0.6f, {1, 1, 1}},
                                {2.4f, {1.15f, 1.15f, 1}}}});
    // The fade ends with the clip at 2.4 s, 0.1 s before the switch-off. Anyone lengthening the
    // clip has to keep this last key ahead of that moment.
    spin.alpha.push_back({"", {{0.0f, 0}, {0.3f, 1}, {1.8f, 1}, {2.4f, 0}}});
    return eng::AnimatorController::Builder().state("Spin", spin).build();
  }();
  return c;
}

// The two tracks run against each other: at 0.8 s the picture is largest and faintest. There is no
// position track, so its place is left to its owner.
Controller favourController() {
  static const Controller c = [] {
    eng::AnimationClip floatUp = clip("Favour", 1.6f, true);
    floatUp.localScale.push_back(
        {"", {{0.0f, {1, 1, 1}}, {0.8f, {1.12f, 1.12f, 1}}, {1.6f, {1, 1, 1}}}});
    floatUp.alpha.push_back({"", {{0.0f, 1}, {0.8f, 0.75f}, {1.6f, 1}}});
    return eng::AnimatorController::Builder().state("Favour", floatUp).build();
  }();
  return c;
}

// The two bool parameters choose the way out of "Idle". No transition leads back, so another round
// needs "Idle" to be entered from outside.
Controller slotGameController() {
  static const Controller c = [] {
    // The reels stop one by one; a win lines up three sevens, a loss misses on the last reel.
    const float stops[3] = {1.9f, 2.45f, 3.0f};
    // The first two reels land on sevens in both outcomes; `lastReel` alone decides what the
    // player sees. The length of 3.2 s leaves 0.2 s after the last stop for the win's pop.
    auto spin = [&](const char* name, const char* lastReel) {
      eng::AnimationClip s = clip(name, 3.2f);
      const char* faces[3] = {"Sprites/Skill/ReelSeven", "Sprites/Skill/ReelSeven", lastReel};
      for (int r = 0; r < 3; ++r)
        s.sprite.push_back(spinningReel("Reel" + std::to_string(r + 1), r, stops[r], faces[r]));
      return s;
    };
    // The cabinet jolts as the lever drops, and a loss shakes its head at the end.
    const eng::Track<float> jolt{"", {{0.0f, 0}, {0.1f, -4}, {0.2f, 3}, {0.3f, -2}, {0.4f, 0}}};
    eng::AnimationClip win = spin("Win", "Sprites/Skill/ReelSeven");
    win.localRotationZ.push_back(jolt);
    // The cabinet pops to 1.18 and ends at 1.08, not 1, so a win finishes slightly enlarged.
    win.localScale.push_back(
        {"", {{3.0f, {1, 1, 1}}, {3.1f, {1.18f, 1.18f, 1}}, {3.2f, {1.08f, 1.08f, 1}}}});
    win.active.push_back({"WinLight", {{0.0f, false}, {3.0f, true}}});
    // The spin's own 3.2 s would cut off the shake's last keys at 3.24 s and 3.32 s, hence the
    // longer length set below.
    eng::AnimationClip lose = spin("Lose", "Sprites/Skill/ReelHeart");
    // A loss sags and shakes its head once the last reel has stopped.
    lose.length = 3.4f;
    // The shake is appended to a copy of the jolt so that one track turns the cabinet throughout.
    // The jolt ends at 0 at 0.4 s and the shake begins at 0 at 3.0 s, which keeps the cabinet
    // upright in between. Appended keys must be later than the jolt's.
    eng::Track<float> shake = jolt;
    shake.keys.insert(shake.keys.end(),
                      {{3.0f, 0}, {3.08f, -6}, {3.16f, 5}, {3.24f, -3}, {3.32f, 0}});
    lose.localRotationZ.push_back(shake);
    lose.localScale.push_back({"", {{3.0f, {1, 1, 1}}, {3.2f, {0.94f, 0.94f, 1}}}});

    // Sets all three reels and turns the light off, so that nothing of an earlier result remains
    // when the machine is idle again.
    eng::AnimationClip idle = clip("Idle", 0.1f);
    const char* idleFaces[3] = {"Sprites/Skill/ReelSeven", "Sprites/Skill/ReelHeart",
                                "Sprites/Skill/ReelCup"};
    for (int r = 0; r < 3; ++r)
      idle.sprite.push_back({"Reel" + std::to_string(r + 1), {{0.0f, idleFaces[r]}}});
    idle.active.push_back({"WinLight", {{0.0f, false}}});
    return eng::AnimatorController::Builder()
        .state("Idle", idle)
        .state("Win", win)
        .state("Lose", lose)
        .boolParameter("SlotWin")
        .boolParameter("SlotLosing")
        .transition("Idle", "Win")
        .when("SlotWin")
        .transition("Idle", "Lose")
        .when("SlotLosing")
        .build();
  }();
  return c;
}

Controller skillCircleController() {
  static const Controller c = [] {
    // It swells in over the dimmed floor while it settles to take a choice.
    eng::AnimationClip open = clip("Open", 0.3f);
    open.localScale.push_back(
        {names::main_game::kCircle,
         {{0.0f, {0.82f, 0.82f, 1}}, {0.18f, {1.04f, 1.04f, 1}}, {0.3f, {1, 1, 1}}}});
    // The backdrop reaches its full 0.72 at 0.2 s, a little before the circle settles at 0.3 s.
    open.alpha.push_back({"Backdrop", {{0.0f, 0}, {0.2f, 0.72f}}});
    return eng::AnimatorController::Builder().state("Open", open).build();
  }();
  return c;
}

// The parts arrive one after another but leave together: from 1.8 s to 2.0 s the dimming, band,
// picture and both texts go. A longer cut-in means moving all of those last keys.
Controller cutInController() {
  static const Controller c = [] {
    eng::AnimationClip in = clip("CutIn", 2.0f);
    in.alpha.push_back({"Dim", {{0.0f, 0}, {0.15f, 0.7f}, {1.8f, 0.7f}, {2.0f, 0}}});
    // A y scale of 0 flattens the band to nothing, so it opens from a line and closes back into
    // one.
    in.localScale.push_back({"CutInBand",
                             {{0.0f, {1.3f, 0, 1}},
                              {0.16f, {1, 1.1f, 1}},
                              {0.24f, {1, 1, 1}},
                              {1.8f, {1, 1, 1}},
                              {2.0f, {1.3f, 0, 1}}}});
    // She sweeps in from the left, slows, and lingers while the name lands.
    in.anchoredPosition.push_back({names::main_game::kCutInImage,
                                   {{0.0f, eng::Vec2{-1000, 60}},
                                    {0.22f, eng::Vec2{-230, 60}},
                                    {1.8f, eng::Vec2{-170, 60}},
                                    {2.0f, eng::Vec2{-140, 60}}}});
    in.alpha.push_back({names::main_game::kCutInImage, {{0.0f, 1}, {1.8f, 1}, {2.0f, 0}}});
    // The repeated key holds the name out to the right until 0.2 s, when the picture has almost
    // arrived. The caption below does the same 0.06 s later.
    in.anchoredPosition.push_back({"CutInName",
                                   {{0.0f, eng::Vec2{1100, -150}},
                                    {0.2f, eng::Vec2{1100, -150}},
                                    {0.38f, eng::Vec2{230, -150}},
                                    {1.8f, eng::Vec2{260, -150}}}});
    in.alpha.push_back({"CutInName", {{0.0f, 0}, {0.25f, 1}, {1.8f, 1}, {2.0f, 0}}});
    in.anchoredPosition.push_back({"CutInCaption",
                                   {{0.0f, eng::Vec2{1100, -60}},
                                    {0.26f, eng::Vec2{1100, -60}},
                                    {0.44f, eng::Vec2{260, -60}},
                                    {1.8f, eng::Vec2{285, -60}}}});
    in.alpha.push_back({"CutInCaption", {{0.0f, 0}, {0.3f, 1}, {1.8f, 1}, {2.0f, 0}}});
    // A flash as she lands.
    in.alpha.push_back({"Flash", {{0.0f, 0}, {0.2f, 0}, {0.26f, 0.9f}, {0.6f, 0}}});
    in.localScale.push_back({"Flash", {{0.2f, {1, 1, 1}}, {0.6f, {3, 3, 1}}}});
    return eng::AnimatorController::Builder().state("CutIn", in).build();
  }();
  return c;
}

// "Burst" does not loop, so its end is reached and leads on to "Glow". It finishes at scale 1 and
// alpha 1, the values "Glow" starts from, so the change does not show. Nothing here ends the glow;
// its owner has to.
Controller buffGlowController() {
  static const Controller c = [] {
    // A burst as the buff lands, then a slow breathing glow while it lasts.
    eng::AnimationClip burst = clip("Burst", 0.5f);
    burst.localScale.push_back(
        {"", {{0.0f, {0.2f, 0.2f, 1}}, {0.25f, {2.0f, 2.0f, 1}}, {0.5f, {1, 1, 1}}}});
    // Alpha is written although it does not change, so the burst does not depend on the alpha an
    // earlier glow left behind.
    burst.alpha.push_back({"", {{0.0f, 1}, {0.5f, 1}}});
    eng::AnimationClip glow = clip("Glow", 1.6f, true);
    glow.localScale.push_back(
        {"", {{0.0f, {1, 1, 1}}, {0.8f, {1.18f, 1.18f, 1}}, {1.6f, {1, 1, 1}}}});
    glow.alpha.push_back({"", {{0.0f, 1}, {0.8f, 0.6f}, {1.6f, 1}}});
    return eng::AnimatorController::Builder()
        .state("Burst", burst)
        .state("Glow", glow)
        .transition("Burst", "Glow")
        .atEnd()
        .build();
  }();
  return c;
}

// It shoots up 70 units in 0.35 s, then drifts 25 more. No track fades it out, so hiding it is
// left to its owner.
Controller slotPayoutController() {
  static const Controller c = [] {
    eng::AnimationClip rise = clip("Rise", 1.8f);
    rise.anchoredPosition.push_back(
        {"", {{0.0f, eng::Vec2{0, 120}}, {0.35f, eng::Vec2{0, 190}}, {1.8f, eng::Vec2{0, 215}}}});
    rise.localScale.push_back(
        {"", {{0.0f, {0.4f, 0.4f, 1}}, {0.3f, {1.15f, 1.15f, 1}}, {0.45f, {1, 1, 1}}}});
    return eng::AnimatorController::Builder().state("Rise", rise).build();
  }();
  return c;
}

// Nothing leads out of "Idle", so a ring has to be played by name; it returns by itself. "Idle"
// has no clip, which is why the ring must end on scale 1 and rotation 0.
Controller registerBodyController() {
  static const Controller c = [] {
    eng::AnimationClip ring = clip("Register", 0.3f);
    ring.localScale.push_back({"",
                               {{0.0f, {1, 1, 1}},
                                {0.06f, {1.1f, 0.9f, 1}},
                                {0.14f, {0.95f, 1.06f, 1}},
                                {0.22f, {1.02f, 0.98f, 1}},
                                {0.3f, {1, 1, 1}}}});
    ring.localRotationZ.push_back(
        {"", {{0.0f, 0}, {0.05f, 4}, {0.12f, -4}, {0.19f, 2}, {0.3f, 0}}});
    eng::AnimatorController::Builder b;
    b.state("Idle").state("Register", ring).transition("Register", "Idle").atEnd();
    return b.build();
  }();
  return c;
}

// As long as the body's ring, 0.3 s, so that both finish together when started at the same time.
// It too has to end on scale 1, as its "Idle" has no clip.
Controller registerTopController() {
  static const Controller c = [] {
    eng::AnimationClip pop = clip("RegisterTop", 0.3f);
    pop.localScale.push_back({"",
                              {{0.0f, {1, 1, 1}},
                               {0.08f, {1.12f, 1.18f, 1}},
                               {0.18f, {0.96f, 0.94f, 1}},
                               {0.3f, {1, 1, 1}}}});
    eng::AnimatorController::Builder b;
    b.state("Idle").state("RegisterTop", pop).transition("RegisterTop", "Idle").atEnd();
    return b.build();
  }();
  return c;
}

// The panel enters from the right, overshoots by 40 units and later leaves to the left, so "Rest"
// must put it back on the right before it is shown again.
Controller newCharacterController() {
  static const Controller c = [] {
    const eng::Vec2 away{1300, 0}, shown{0, 0}, gone{-1300, 0};
    eng::AnimationClip rest = clip("Rest", 0.1f);
    rest.anchoredPosition.push_back({"Panel", {{0.0f, away}}});
    eng::AnimationClip in = clip("ProfileIn", 0.45f);
    in.anchoredPosition.push_back(
        {"Panel", {{0.0f, away}, {0.32f, eng::Vec2{-40, 0}}, {0.45f, shown}}});
    // The event fires as the panel comes to rest, on the clip's last moment. If the length
    // changes, move the event with it so that it stays within the clip.
    in.events.push_back({0.45f, "ClosingFlag"});
    eng::AnimationClip out = clip("ProfileOut", 0.35f);
    out.anchoredPosition.push_back({"Panel", {{0.0f, shown}, {0.35f, gone}}});
    return restInOut(rest, in, out);
  }();
  return c;
}

// The leaving state is called "ProfileOut" but the entering one "NewSuccubusIn"; callers have to
// use these exact names.
Controller newSuccubusController() {
  static const Controller c = [] {
    const eng::Vec3 none{0, 0, 1}, full{1, 1, 1};
    eng::AnimationClip rest = clip("Rest", 0.1f);
    rest.localScale.push_back({"Stage", {{0.0f, none}}});
    eng::AnimationClip in = clip("NewSuccubusIn", 1.2f);
    in.localScale.push_back(
        {"Stage",
         {{0.0f, {0.1f, 0.1f, 1}}, {0.45f, {1.06f, 1.06f, 1}}, {0.6f, full}, {1.2f, full}}});
    in.alpha.push_back({"Stage/Rays", {{0.0f, 0}, {0.6f, 0.9f}}});
    // The effect starts when the stage has reached full size. The closing flag follows 0.6 s
    // later, at the end of the clip.
    in.events.push_back({0.6f, "StartEffect"});
    in.events.push_back({1.2f, "ClosingFlag"});
    eng::AnimationClip out = clip("ProfileOut", 0.4f);
    out.localScale.push_back({"Stage", {{0.0f, full}, {0.15f, {1.05f, 1.05f, 1}}, {0.4f, none}}});
    return restInOut(rest, in, out);
  }();
  return c;
}

Controller advertisingController() {
  static const Controller c = [] {
    // The way out mirrors the way in: only x changes sign, so the panel crosses the screen at one
    // height.
    const eng::Vec2 gone{-kAdPanelAway.x, kAdPanelAway.y};
    eng::AnimationClip rest = clip("Rest", 0.1f);
    rest.anchoredPosition.push_back({"Panel", {{0.0f, kAdPanelAway}}});
    rest.active.push_back({"Dim", {{0.0f, false}}});
    eng::AnimationClip in = clip("ProfileIn", 0.4f);
    // "Rest" switches the dimming off altogether, so it has to be switched on before its fade can
    // be seen.
    in.active.push_back({"Dim", {{0.0f, true}}});
    in.alpha.push_back({"Dim", {{0.0f, 0}, {0.2f, kAdDimAlpha}}});
    in.anchoredPosition.push_back({"Panel",
                                   {{0.0f, kAdPanelAway},
                                    {0.28f, kAdPanelShown + eng::Vec2{-40, 0}},
                                    {0.4f, kAdPanelShown}}});
    eng::AnimationClip out = clip("ProfileOut", 0.3f);
    out.anchoredPosition.push_back({"Panel", {{0.0f, kAdPanelShown}, {0.3f, gone}}});
    out.alpha.push_back({"Dim", {{0.0f, kAdDimAlpha}, {0.3f, 0}}});
    // The dimming stays active until its alpha has reached 0 at 0.3 s; switching it off sooner
    // would cut the fade short.
    out.active.push_back({"Dim", {{0.0f, true}, {0.3f, false}}});
    return restInOut(rest, in, out);
  }();
  return c;
}

Controller sparkleController() {
  static const Controller c = [] {
    eng::AnimationClip twinkle = clip("Twinkle", 1.2f, true);
    twinkle.localScale.push_back(
        {"", {{0.0f, {0.6f, 0.6f, 1}}, {0.6f, {1.2f, 1.2f, 1}}, {1.2f, {0.6f, 0.6f, 1}}}});
    twinkle.alpha.push_back({"", {{0.0f, 0.3f}, {0.6f, 1}, {1.2f, 0.3f}}});
    // The quarter turn snaps back to 0 when the loop restarts. That happens at the smallest scale
    // and lowest alpha, where it shows least.
    twinkle.localRotationZ.push_back({"", {{0.0f, 0}, {1.2f, 90}}});
    return eng::AnimatorController::Builder().state("Twinkle", twinkle).build();
  }();
  return c;
}

Controller raysController() {
  static const Controller c = [] {
    eng::AnimationClip turn = clip("Turn", 12.0f, true);
    // A full turn ends at the angle it began with, so the loop has no seam; it runs at 30 degrees
    // a second.
    turn.localRotationZ.push_back({"", {{0.0f, 0}, {12.0f, -360}}});
    return eng::AnimatorController::Builder().state("Turn", turn).build();
  }();
  return c;
}

Controller riseController() {
  static const Controller c = [] {
    eng::AnimationClip rise = clip("Rise", 1.5f);
    // The first key matches the place where buildCustomerPattern puts the money container, {0,
    // 350}, so it does not jump when the clip starts. Move both together.
    rise.anchoredPosition.push_back(
        {"", {{0.0f, eng::Vec2{0, 350}}, {0.4f, eng::Vec2{0, 400}}, {1.5f, eng::Vec2{0, 430}}}});
    // Only the base amount fades in; the boost line beside it has no alpha track here.
    rise.alpha.push_back({"MoneyAnimationText", {{0.0f, 0}, {0.2f, 1}}});
    return eng::AnimatorController::Builder().state("Rise", rise).build();
  }();
  return c;
}

}  // namespace scenes::maingame
