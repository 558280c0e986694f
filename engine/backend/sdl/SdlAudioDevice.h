#pragma once
// The real sound device on SDL2_mixer. Effects are decoded whole (Mix_Chunk) and play on mixer
// channels; streamed clips (the music) play through Mix_Music, decoded as they play, one at a
// time.
#include <iosfwd>
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace eng::sdl {

// Opens the audio output (44.1 kHz stereo). mute: a device that plays nothing, quietly. With no
// usable output (no sound card, SDL's dummy driver, a server) it prints one warning line to err
// and returns a device that plays nothing, so the game runs silent.
std::unique_ptr<AudioDevice> openAudioDevice(bool mute, std::ostream& err);

}  // namespace eng::sdl
