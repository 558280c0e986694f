// The built music: every key the game plays is there, in the format the mixer expects, and each
// piece loops without a click, a gap or a jump in level where its end runs into its start.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "tests/sdl/support/MixerDecoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 19> kMusicKeys = {
    "TITLE_BGM",    "STAGE101_BGM",    "STAGE102_BGM",    "STAGE103_BGM", "STAGE104_BGM",
    "STAGE105_BGM", "STAGE106_BGM",    "STAGE107_BGM",    "STAGE108_BGM", "STAGE109_BGM",
    "MAP_BGM",      "ENHANCEMENT_BGM", "PICTUREBOOK_BGM", "StoryBGM1",    "StoryBGM2",
    "StoryBGM3",    "StoryBGM4",       "StoryBGM5",       "StoryBGM6",
};

constexpr int kRate = testsupport::kMixerRate;

fs::path musicFile(const std::string& key) {
  return fs::path(SUCCUBUS_ASSET_DIR) / "Audio" / "BGM" / (key + ".ogg");
}

struct VorbisInfo {
  bool ok = false;
  int channels = 0;
  long rate = 0;
};

// The identification header: the first packet on the first Ogg page.
VorbisInfo readVorbisInfo(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> b(512);
  in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
  b.resize(static_cast<size_t>(in.gcount()));
  VorbisInfo info;
  if (b.size() < 28 || std::string(b.begin(), b.begin() + 4) != "OggS") return info;
  size_t packet = 27 + b[26];
  if (b.size() < packet + 16 || b[packet] != 1 ||
      std::string(b.begin() + packet + 1, b.begin() + packet + 7) != "vorbis")
    return info;
  info.channels = b[packet + 11];
  info.rate = b[packet + 12] | (b[packet + 13] << 8) | (b[packet + 14] << 16) |
              (static_cast<long>(b[packet + 15]) << 24);
  info.ok = true;
  return info;
}

double rms(const int16_t* s, size_t frames, int channel) {
  double sum = 0;
  for (size_t i = 0; i < frames; ++i) sum += double(s[2 * i + channel]) * s[2 * i + channel];
  return std::sqrt(sum / double(frames));
}

using MusicAssetsTest = testsupport::MixerDecoderTest;

TEST_F(MusicAssetsTest, EveryKeyIsAStereoOggAt44100) {
  for (const char* key : kMusicKeys) {
    fs::path file = musicFile(key);
    ASSERT_TRUE(fs::exists(file)) << file;
    VorbisInfo info = readVorbisInfo(file);
    ASSERT_TRUE(info.ok) << file << " is not Ogg Vorbis";
    EXPECT_EQ(info.channels, 2) << key;
    EXPECT_EQ(info.rate, kRate) << key;
  }
}

TEST_F(MusicAssetsTest, EveryPieceLoopsSeamlessly) {
  ASSERT_TRUE(opened_) << openError_;
  for (const char* key : kMusicKeys) {
    SCOPED_TRACE(key);
    Mix_Chunk* chunk = Mix_LoadWAV(musicFile(key).c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
    const size_t frames = chunk->alen / 4;
    const double seconds = double(frames) / kRate;
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 120.0);

    const size_t edge = kRate / 20;  // 50 ms either side of the loop point
    ASSERT_GT(frames, 4 * edge);
    for (int c = 0; c < 2; ++c) {
      // The step across the loop point is no bigger than the steepest step the music takes
      // within 50 ms either side (lossy coding leaves a little noise where the ends meet, but a
      // misplaced cut jumps much further).
      auto at = [&](size_t i) { return int(s[2 * (i % frames) + c]); };
      int steepest = 0;
      for (size_t i = frames - edge; i < frames + edge; ++i)
        if (i != frames - 1) steepest = std::max(steepest, std::abs(at(i + 1) - at(i)));
      int seam = std::abs(at(frames) - at(frames - 1));
      EXPECT_LE(seam, steepest + 16) << "channel " << c << ": a click at the loop point";

      // No silence either side: the sound (and its reverb) carries across.
      EXPECT_GT(rms(s + 2 * (frames - edge), edge, c), 30.0) << "channel " << c << ": silent end";
      EXPECT_GT(rms(s, edge, c), 30.0) << "channel " << c << ": silent start";
    }
    Mix_FreeChunk(chunk);
  }
}

}  // namespace
