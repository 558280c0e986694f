/*
 * Stands in for real sound with a table of voice states: play fills a voice's entry, stop and
 * setGain change only entries play has made, and nothing erases one, so a stopped voice still
 * shows its last clip and start count.
 */
#include "engine/audio/AudioDevice.h"

#include <system_error>

namespace eng {

bool NullAudioDevice::load(AudioClip& clip, const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "no such file";
    return false;
  }
  // A dummy value: AudioSystem takes a null handle for a failed load.
  clip.handle = std::make_shared<int>(0);
  ++loads_;
  return true;
}

void NullAudioDevice::play(Voice voice, const AudioClip& clip, bool loop, float gain) {
  // The first play creates the entry; later ones reuse it, so starts counts up across restarts.
  VoiceState& v = voices_[voice];
  v.clipKey = clip.key;
  v.loop = loop;
  v.gain = gain;
  v.playing = true;
  ++v.starts;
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

}  // namespace eng
