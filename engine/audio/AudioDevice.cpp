/*
 * Measures sound files from their headers and keeps track of playback without making a sound.
 * load() takes a missing length from soundFileLength(), play() turns it into a countdown on the
 * voice, and advance() runs it down until the voice ends. Voice entries are made by play() and
 * stay in the map afterwards, so an ended voice can still be inspected.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace eng {

namespace {

std::uint64_t littleEndian(const char* p, int bytes) {
  std::uint64_t v = 0;
  // Goes from the last byte to the first, so the bytes 44 AC 00 00 give 0xAC44 = 44100. The
  // unsigned cast keeps a byte of 0x80 or more from sign-extending over the higher bits.
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
  return v;
}

// The identification header gives the sample rate, the last page's granule position the
// number of samples.
std::optional<double> oggVorbisLength(std::ifstream& in) {
  std::string head(4096, '\0');
  in.seekg(0);
  in.read(head.data(), std::streamsize(head.size()));
  head.resize(std::size_t(in.gcount()));
  const std::size_t id = head.find("\x01vorbis");
  if (head.rfind("OggS", 0) != 0 || id == std::string::npos || id + 16 > head.size())
    return std::nullopt;
  const double rate = double(littleEndian(head.data() + id + 12, 4));
  // A file shorter than the head buffer leaves the stream in a failed state, which would make the
  // seeks below fail too.
  in.clear();
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // An Ogg page is at most 65307 bytes long, so the last 64 KiB reach back to the start of the
  // last page.
  const std::streamoff tailStart = std::max<std::streamoff>(0, size - 65536);
  std::string tail(std::size_t(size - tailStart), '\0');
  in.seekg(tailStart);
  in.read(tail.data(), std::streamsize(tail.size()));
  const std::size_t last = tail.rfind("OggS");
  if (!(rate > 0) || last == std::string::npos || last + 14 > tail.size()) return std::nullopt;
  return double(littleEndian(tail.data() + last + 6, 8)) / rate;
}

// The data chunk's size over the format chunk's bytes a second.
std::optional<double> wavLength(std::ifstream& in) {
  char riff[12];
  in.seekg(0);
  if (!in.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4))
    return std::nullopt;
  double bytesPerSecond = 0;
  for (char chunk[8]; in.read(chunk, 8);) {
    const std::uint64_t size = littleEndian(chunk + 4, 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 12) {
      char fmt[12];
      if (!in.read(fmt, 12)) return std::nullopt;
      bytesPerSecond = double(littleEndian(fmt + 8, 4));
      in.seekg(std::streamoff(size - 12 + (size & 1)), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!(bytesPerSecond > 0)) return std::nullopt;
      return double(size) / bytesPerSecond;
    } else {
      // Chunks are padded to an even size that the size field leaves out: one of 5 bytes is
      // skipped as 6.
      in.seekg(std::streamoff(size + (size & 1)), std::ios::cur);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> soundFileLength(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  if (auto ogg = oggVorbisLength(in)) return ogg;
  // The Ogg attempt may have run into the end of a short file; without the clear, the seek in
  // wavLength() would fail.
  in.clear();
  return wavLength(in);
}

bool NullAudioDevice::load(AudioClip& clip, const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "no such file";
    return false;
  }
  // A dummy, but it must not be null: AudioSystem::ensureDecoded() takes a null handle for a clip
  // that cannot play.
  clip.handle = std::make_shared<int>(0);
  if (clip.length < 0)
    if (auto length = soundFileLength(file)) clip.length = float(*length);
  ++loads_;
  return true;
}

void NullAudioDevice::play(Voice voice, const AudioClip& clip, bool loop, float gain) {
  VoiceState& v = voices_[voice];
  v.clipKey = clip.key;
  v.loop = loop;
  v.gain = gain;
  v.playing = true;
  // Negative means no countdown: a loop, or a clip whose length is still -1. advance() skips such
  // a voice, so it goes on until stop() or another play().
  v.remaining = loop ? -1 : double(clip.length);
  ++v.starts;
}

void NullAudioDevice::advance(double seconds) {
  if (paused_) return;
  for (auto& [id, v] : voices_) {
    if (!v.playing || v.remaining < 0) continue;
    v.remaining -= seconds;
    if (v.remaining <= 0) v.playing = false;
  }
}

void NullAudioDevice::stop(Voice voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.playing = false;
}

void NullAudioDevice::setGain(Voice voice, float gain) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.gain = gain;
}

bool NullAudioDevice::isPlaying(Voice voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.playing;
}

const NullAudioDevice::VoiceState* NullAudioDevice::voice(Voice v) const {
  auto it = voices_.find(v);
  return it == voices_.end() ? nullptr : &it->second;
}

std::vector<const NullAudioDevice::VoiceState*> NullAudioDevice::playing() const {
  std::vector<const VoiceState*> out;
  for (const auto& [id, v] : voices_)
    if (v.playing) out.push_back(&v);
  return out;
}

std::vector<const NullAudioDevice::VoiceState*> NullAudioDevice::started() const {
  std::vector<const VoiceState*> out;
  for (const auto& [id, v] : voices_)
    if (v.starts > 0) out.push_back(&v);
  return out;
}

}  // namespace eng
