#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Makes the stand-in sounds used when no sound file is shipped. Everything is
// derived from the clip's name through a stable hash, so a name sounds the
// same on every run and every machine; the random source is never used.
class AudioSynth {
 public:
  static constexpr int kFrequency = 22050;

  // A short blip of 0.1 to 0.3 s with a soft attack and decay.
  static AudioClip Effect(const std::string& name);
  // A soft four-second arpeggio over four chords that loops without a click.
  static AudioClip Music(const std::string& name);
  // FNV-1a of the name's bytes.
  static uint32_t StableHash(const std::string& name);
};

}  // namespace engine
