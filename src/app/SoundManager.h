#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "app/E_Sound.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

// The one sound player of the game. When it starts it loads every effect
// clip (label "sfx") and music clip (label "bgm"), tells the start-up barrier
// that sounds are ready, and then plays effects as overlapping one-shots and
// music on a single looping channel, by E_Sound value or by clip name. The
// volumes and mute switches live in the local preferences. Where no sound
// file ships, each name is a synthesized tone; tests hear the silent backend.
class SoundManager : public engine::Component {
 public:
  using ClipPtr = std::shared_ptr<const engine::AudioClip>;

  static constexpr const char* kSfxVolumeKey = "sfxVolume";
  static constexpr const char* kBgmVolumeKey = "bgmVolume";
  static constexpr const char* kSfxMutedKey = "isSfxMuted";
  static constexpr const char* kBgmMutedKey = "isBgmMuted";

  // Set when the component starts; null before and after.
  static SoundManager* Instance() { return instance_; }
  // The manager on an object of its own that survives scene loads.
  static SoundManager* Create();

  // 0 plays effects, 1 plays music; made as children when not set.
  std::array<engine::AudioSource*, 2> sources{};
  std::map<std::string, ClipPtr> dicSfx;
  std::map<std::string, ClipPtr> dicBgm;
  bool isSfxLoaded = false;
  bool isBgmLoaded = false;
  bool isSfxMuted = false;
  bool isBgmMuted = false;

  void PlaySfx(E_Sound type);
  void PlaySfx(const std::string& name);
  void PlaySfx(int typeNum) { PlaySfx(static_cast<E_Sound>(typeNum)); }
  void PlayBgm(E_Sound type);
  void PlayBgm(const std::string& name);
  void StopBgm();

  // Clamped to 0..1 and stored; a value that is not a number is refused.
  void SetSfxVolume(float rate);
  void SetBgmVolume(float rate);
  float sfxVolume() const;
  float bgmVolume() const;
  // The settings screen's switches: flips stored as 0 or 1, then applied.
  void SetSfxMuted(bool muted);
  void SetBgmMuted(bool muted);

  // Reads the four preferences and applies them to the sources.
  void Refresh();
  // Applies the mute flags to the sources.
  void UpdateSound();

  // The clip the music source holds, or null.
  ClipPtr bgmClip() const;
  bool isBgmPlaying() const;

  // The plain call for code that may run before or without a sound manager:
  // plays on the running one, else does nothing.
  static void Sfx(E_Sound type);
  static void Sfx(const std::string& name);
  // Plays the named music; an empty name stops it.
  static void Music(const std::string& name);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void MakeSources();
  static void DeclareClipNames();
  void LoadLabel(const std::string& label, std::map<std::string, ClipPtr>& into, bool& loaded);
  engine::Routine IELoad();
  static bool SetVolumeOf(engine::AudioSource* source, const char* key, float rate);

  static inline SoundManager* instance_ = nullptr;
};
