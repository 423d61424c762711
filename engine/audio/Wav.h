#pragma once

#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// The little of the RIFF WAVE format the audio code needs: writing a clip's
// PCM as a WAV image in memory (the mixer decodes and converts it to the
// device format) and reading a WAV file's length without decoding it.
class Wav {
 public:
  static std::string Encode(const AudioClip& clip);
  // Seconds of sound in the file; 0 when it is not a readable PCM WAV file.
  static float ReadLength(const std::filesystem::path& path);
};

}  // namespace engine
