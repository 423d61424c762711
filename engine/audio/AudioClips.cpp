/*
 * Builds and caches a list of sound clips per label, combining files found on disk with clips
 * synthesized for declared names. Load fills the cache on first use and Get searches its result,
 * while Declare drops a label's cached list so that the next Load sees the new names. Both maps
 * live in one static bank, which an engine reset empties.
 */
#include "engine/audio/AudioClips.h"

#include "base/Ascii.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/Wav.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct Bank {
  std::map<std::string, std::vector<std::string>> declared;
  std::map<std::string, std::vector<AudioClips::ClipPtr>> loaded;
};

Bank& State() {
  static Bank bank;
  // The static initializer registers the hook once, on the first call, however often the bank is
  // used afterwards.
  [[maybe_unused]] static const bool hooked =
      (Loop::AddResetHook([] { AudioClips::Clear(); }), true);
  return bank;
}

// A label names a folder under sounds/; anything that could leave it is refused.
bool IsSafeLabel(const std::string& label) {
  if (label.empty() || label == "." || label == "..") return false;
  return label.find_first_of("/\\") == std::string::npos;
}

std::vector<AudioClips::ClipPtr> FileClips(const std::string& label) {
  std::vector<std::pair<std::string, fs::path>> found;  // (sort key, path)
  fs::path folder = Files::ResourcesPath() / "sounds" / label;
  std::error_code ec;
  // A missing folder sets ec and yields the end iterator, so the label simply has no file clips.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    std::string ext = base::Ascii::Lower(path.extension().string());
    if ((ext != ".wav" && ext != ".ogg") || !it->is_regular_file(ec)) continue;
    // ".wav" sorts before ".ogg" for the same name.
    found.push_back({path.stem().string() + (ext == ".wav" ? "\x01" : "\x02"), path});
  }
  // Directory order is unspecified, so sorting is what makes the list order repeatable.
  std::sort(found.begin(), found.end());
  std::vector<AudioClips::ClipPtr> clips;
  for (const auto& [key, path] : found) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = path.stem().string();
    clip->file = path;
    clip->length = Wav::ReadLength(path);
    clips.push_back(std::move(clip));
  }
  return clips;
}

}  // namespace

void AudioClips::Declare(const std::string& label, const std::vector<std::string>& names) {
  Bank& bank = State();
  auto& list = bank.declared[label];
  for (const std::string& name : names)
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
  bank.loaded.erase(label);
}

std::vector<AudioClips::ClipPtr> AudioClips::Load(const std::string& label) {
  Bank& bank = State();
  if (auto it = bank.loaded.find(label); it != bank.loaded.end()) return it->second;
  // A refusal is not cached, so each call with such a label warns again.
  if (!IsSafeLabel(label)) {
    Log::Warning("Audio: refusing the sound label \"" + label + "\"");
    return {};
  }
  std::vector<ClipPtr> clips = FileClips(label);
  for (const std::string& name : bank.declared[label]) {
    // A file wins over synthesis: with boom.wav on disk and both boom and zap declared, only zap
    // is synthesized.
    bool hasFile = std::any_of(clips.begin(), clips.end(),
                               [&](const ClipPtr& clip) { return clip->name == name; });
    if (hasFile) continue;
    bool music = label == kBgm;
    clips.push_back(
        std::make_shared<AudioClip>(music ? AudioSynth::Music(name) : AudioSynth::Effect(name)));
  }
  bank.loaded[label] = clips;
  return clips;
}

// Loads the label if needed; for a name with both formats the WAV clip is returned, because it
// comes first.
AudioClips::ClipPtr AudioClips::Get(const std::string& label, const std::string& name) {
  for (const ClipPtr& clip : Load(label))
    if (clip->name == name) return clip;
  return nullptr;
}

void AudioClips::Clear() {
  Bank& bank = State();
  bank.declared.clear();
  bank.loaded.clear();
}

}  // namespace engine
