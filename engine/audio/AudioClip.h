#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// A sound the game can play: either 16-bit PCM made in memory (a synthesized
// tone) or a sound file that the backend decodes. Clips are shared, never
// changed after they are made.
struct AudioClip {
  std::string name;
  int frequency = 22050;         // samples per second
  int channels = 1;              // samples are interleaved when more than one
  std::vector<int16_t> samples;  // empty for a file clip
  std::filesystem::path file;    // empty for a synthesized clip
  float length = 0;              // seconds; 0 when unknown (an Ogg file)

  bool synthesized() const { return file.empty(); }
};

}  // namespace engine
