// The built sound effects: every key the game plays is there, decodes with the mixer the game
// uses, sounds (not silent, not clipped), is short, starts and ends without a click, and sits
// in the common loudness band with the UI taps below the fanfares.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "tests/sdl/support/MixerDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kRate = testsupport::kMixerRate;
constexpr double kShort = 2.0;    // seconds: every effect and voice line
constexpr double kFanfare = 2.6;  // seconds: the stage-clear and level-up fanfares

struct Effect {
  const char* key;
  double maxSeconds;
};

const Effect kEffects[] = {
    {"DECISION_SE", kShort},
    {"OK_SE", kShort},
    {"NG_SE", kShort},
    {"CLOSE_SE", kShort},
    {"DOOR_OPEN_SE", kShort},
    {"DOOR_CLOSE_SE", kShort},
    {"irassyaimase1", kShort},
    {"irassyaimase2", kShort},
    {"arigatou-gozaimasu1", kShort},
    {"arigatou-gozaimasu2", kShort},
    {"MONEY_DROP_SE", kShort},
    {"MONEY_GET_SE", kShort},
    {"SKILL_GET_SE", kShort},
    {"CLEAR_SE", kFanfare},
    {"REGISTER_SE", kShort},
    {"NEW_SE", kShort},
    {"NEW_SCUBUSS_SE", kShort},
    {"GET_SCUBUSS_SE", kShort},
    {"PUN_SE", kShort},
    {"MAGIC_CHANR_SE", kShort},
    {"SKILL_SE", kShort},
    {"EFF_SE", kShort},
    {"SlotRotation_SE", kShort},
    {"SlotWin_SE", kShort},
    {"SlotLosing_SE", kShort},
    {"LV_UP_SE", kFanfare},
    {"SKILL_NEW_SE", kShort},
    {"StorySE1", kShort},
    {"StorySE2", kShort},
    {"StorySE3", kShort},
    {"StorySE4", kShort},
    {"StorySE5", kShort},
    {"StorySE6", kShort},
    {"StorySE7", kShort},
    {"StorySE8", kShort},
};

// Mono samples (the mixer's stereo, left channel; every effect is mono) as fractions of full
// scale.
struct Clip {
  std::vector<double> s;
  double seconds() const { return double(s.size()) / kRate; }
  double peak() const {
    double p = 0;
    for (double v : s) p = std::max(p, std::abs(v));
    return p;
  }
  // The loudest 300 ms: what a player hears as the clip's level, however long its tail.
  double loudness() const {
    const size_t w = std::min(s.size(), size_t(kRate * 3 / 10));
    double acc = 0, best = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      acc += s[i] * s[i];
      if (i >= w) acc -= s[i - w] * s[i - w];
      best = std::max(best, acc);
    }
    return std::sqrt(best / double(w));
  }
};

double dB(double x) {
  return 20.0 * std::log10(std::max(x, 1e-12));
}

class SoundAssetsTest : public testsupport::MixerDecoderTest {
 protected:
  static fs::path file(const std::string& key) {
    return fs::path(SUCCUBUS_ASSET_DIR) / "Audio" / "SE" / (key + ".ogg");
  }

  // False (with a failure recorded) when the file is missing or does not decode.
  static bool load(const std::string& key, Clip& clip) {
    const fs::path f = file(key);
    if (!fs::exists(f)) {
      ADD_FAILURE() << "missing " << f;
      return false;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(f.c_str());
    if (chunk == nullptr) {
      ADD_FAILURE() << f << ": " << Mix_GetError();
      return false;
    }
    const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
    const size_t frames = chunk->alen / 4;
    clip.s.resize(frames);
    for (size_t i = 0; i < frames; ++i) clip.s[i] = s[2 * i] / 32768.0;
    Mix_FreeChunk(chunk);
    return true;
  }
};

TEST_F(SoundAssetsTest, EveryKeyIsAShortClearClip) {
  ASSERT_TRUE(opened_) << openError_;
  for (const Effect& e : kEffects) {
    SCOPED_TRACE(e.key);
    Clip clip;
    if (!load(e.key, clip)) continue;
    EXPECT_GE(clip.seconds(), 0.05);
    EXPECT_LE(clip.seconds(), e.maxSeconds);
    // Heard, yet with headroom left: the encoder's ripple must not reach full scale.
    EXPECT_GT(dB(clip.peak()), -24.0);
    EXPECT_LT(dB(clip.peak()), -0.3);
    double mean = 0;
    for (double v : clip.s) mean += v;
    EXPECT_LT(std::abs(mean / double(clip.s.size())), 0.002) << "offset from zero";
  }
}

TEST_F(SoundAssetsTest, ClipsStartAndEndWithoutAClick) {
  ASSERT_TRUE(opened_) << openError_;
  for (const Effect& e : kEffects) {
    SCOPED_TRACE(e.key);
    Clip clip;
    if (!load(e.key, clip)) continue;
    const double peak = clip.peak();
    if (std::string(e.key) == "SlotRotation_SE") {
      // A loop: its end runs into its start, so the seam must be as smooth as the rest.
      double steepest = 0;
      for (size_t i = 1; i < clip.s.size(); ++i)
        steepest = std::max(steepest, std::abs(clip.s[i] - clip.s[i - 1]));
      EXPECT_LE(std::abs(clip.s.front() - clip.s.back()), 0.25 * steepest);
      continue;
    }
    // Ramps in and out: the first and last quarter millisecond stay far below the peak.
    const size_t edge = kRate / 4000;
    double head = 0, tail = 0;
    for (size_t i = 0; i < edge; ++i) {
      head = std::max(head, std::abs(clip.s[i]));
      tail = std::max(tail, std::abs(clip.s[clip.s.size() - 1 - i]));
    }
    EXPECT_LT(head, 0.1 * peak) << "starts with a click";
    EXPECT_LT(tail, 0.1 * peak) << "ends with a click";
  }
}

TEST_F(SoundAssetsTest, LoudnessIsConsistentAndTapsSitBelowFanfares) {
  ASSERT_TRUE(opened_) << openError_;
  std::vector<double> level;
  for (const Effect& e : kEffects) {
    SCOPED_TRACE(e.key);
    Clip clip;
    level.push_back(load(e.key, clip) ? dB(clip.loudness()) : -100.0);
    EXPECT_GT(level.back(), -27.0);
    EXPECT_LT(level.back(), -14.0);
  }
  auto of = [&](const char* key) {
    for (size_t i = 0; i < std::size(kEffects); ++i)
      if (std::string(kEffects[i].key) == key) return level[i];
    ADD_FAILURE() << "no key " << key;
    return 0.0;
  };
  for (const char* tap : {"DECISION_SE", "CLOSE_SE", "PUN_SE"}) {
    for (const char* fanfare : {"CLEAR_SE", "LV_UP_SE", "SlotWin_SE"}) {
      EXPECT_LT(of(tap) + 4.0, of(fanfare)) << tap << " against " << fanfare;
    }
  }
}

}  // namespace
