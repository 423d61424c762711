#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The clip bank, by label group ("sfx" for effects, "bgm" for music). A
// label's clips are the sound files under <resources>/sounds/<label>/
// (<name>.wav or <name>.ogg), and, for every name the game declared that no
// file provides, a synthesized stand-in: a blip for effects, a soft loop for
// music. Loading a label is done once and kept until the engine is reset.
class AudioClips {
 public:
  using ClipPtr = std::shared_ptr<const AudioClip>;
  static constexpr const char* kSfx = "sfx";
  static constexpr const char* kBgm = "bgm";

  // Names the clips a label must offer even when no file is shipped.
  static void Declare(const std::string& label, const std::vector<std::string>& names);
  // Every clip of the label: its files in name order (a name with both a WAV
  // and an Ogg file gives two clips, WAV first), then the synthesized clips
  // in the order the names were declared.
  static std::vector<ClipPtr> Load(const std::string& label);
  // The first clip of that name in the label, or null.
  static ClipPtr Get(const std::string& label, const std::string& name);
  // Forgets declarations and loaded clips.
  static void Clear();
};

}  // namespace engine
