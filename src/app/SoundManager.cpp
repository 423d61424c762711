/*
 * Plays effects and music from clips held in two maps by name. Awake makes the sources, then Start
 * publishes the instance and begins a routine that waits for the tables, declares the clip names,
 * fills the maps, reports to the start-up barrier and applies the stored settings. A play call
 * looks its name up in the map, so before loading is done an unmuted call logs a missing clip.
 * Volume and mute setters write the preference and the source together, so both stay in step.
 */
#include "app/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "app/SoundNames.h"
#include "data/DataSet.h"
#include "data/DatabaseSkill/LeaderSkillData.h"
#include "data/DatabaseSkill/SkillData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"

namespace {

constexpr const char* kMissingClip = " -> 이 사운드파일 없음";

// Saves at once, so each volume change reaches the stored preferences without a later flush.
void Store(const char* key, float value) {
  engine::Preferences::SetFloat(key, value);
  engine::Preferences::Save();
}

}  // namespace

SoundManager* SoundManager::Create() {
  engine::GameObject* object = engine::GameObject::Create("SoundManager");
  engine::GameObject::DontDestroyOnLoad(object);
  return object->AddComponent<SoundManager>();
}

void SoundManager::Awake() {
  MakeSources();
}

// Slots that are already filled are kept, so sources assigned beforehand are used and only missing
// ones are made.
void SoundManager::MakeSources() {
  const char* names[2] = {"SfxSource", "BgmSource"};
  for (int i = 0; i < 2; ++i) {
    if (sources[i]) continue;
    engine::GameObject* child = engine::GameObject::Create(names[i], gameObject());
    sources[i] = child->AddComponent<engine::AudioSource>();
  }
  // Set outside the loop so that a music source assigned beforehand loops too.
  sources[1]->loop = true;
}

void SoundManager::Start() {
  // The instance is published here and not in Awake, so static calls made between the two do
  // nothing.
  instance_ = this;
  dicSfx.clear();
  dicBgm.clear();
  StartRoutine(IELoad());
}

void SoundManager::OnDestroy() {
  // Cleared only if it still points here, so destroying an older manager does not unregister a
  // newer one.
  if (instance_ == this) instance_ = nullptr;
}

// Names that must sound even where no file ships: every E_Sound value, and
// the skills' clips once the tables are there.
void SoundManager::DeclareClipNames() {
  std::vector<std::string> effects;
  std::vector<std::string> music;
  for (E_Sound sound : SoundNames::All())
    (SoundNames::IsMusic(sound) ? music : effects).push_back(SoundNames::Name(sound));
  for (const auto& row : DatabaseSkill::SkillData::SkillDataList)
    if (!row->sound_name.empty()) effects.push_back(row->sound_name);
  for (const auto& row : DatabaseSkill::LeaderSkillData::LeaderSkillDataList)
    if (!row->sound_name.empty()) effects.push_back(row->sound_name);
  engine::AudioClips::Declare(engine::AudioClips::kSfx, effects);
  engine::AudioClips::Declare(engine::AudioClips::kBgm, music);
}

void SoundManager::LoadLabel(const std::string& label, std::map<std::string, ClipPtr>& into,
                             bool& loaded) {
  for (const ClipPtr& clip : engine::AudioClips::Load(label))
    into.emplace(clip->name, clip);  // the first clip of a name wins
  loaded = true;
}

engine::Routine SoundManager::IELoad() {
  // The skills' clip names come from the tables, so a start-up barrier that
  // is still loading them is waited for.
  engine::WaitUntil tables{[] {
    DataSet* barrier = DataSet::Instance();
    // Three things end the wait: no barrier at all, tables loaded, or a failed table load. The
    // last one keeps a failure from holding the sounds back forever.
    return !barrier || barrier->isInstanceLoaded[DataSet::kTables] || barrier->isTableLoadFailed;
  }};
  co_await tables;
  // Names are declared before loading, so that Load can also supply clips for names without a
  // file.
  DeclareClipNames();
  LoadLabel(engine::AudioClips::kSfx, dicSfx, isSfxLoaded);
  LoadLabel(engine::AudioClips::kBgm, dicBgm, isBgmLoaded);
  if (DataSet::Instance()) DataSet::SetLoaded(DataSet::kSounds);
  // Applies volumes and mutes after loading, once the sources exist.
  Refresh();
}

void SoundManager::PlaySfx(E_Sound type) {
  PlaySfx(SoundNames::Name(type));
}

void SoundManager::PlaySfx(const std::string& name) {
  // Muted effects return before the lookup, so a missing clip goes unreported while muted.
  if (isSfxMuted) return;
  auto found = dicSfx.find(name);
  if (found == dicSfx.end()) {
    engine::Log::Error(name + kMissingClip);
    return;
  }
  sources[0]->PlayOneShot(found->second);
}

void SoundManager::PlayBgm(E_Sound type) {
  // Music asked for while muted is dropped, not remembered; unmuting later does not start it.
  if (isBgmMuted) return;
  if (!SoundNames::IsMusic(type)) {
    engine::Log::Error("bgm아닌듯");
    return;
  }
  PlayBgm(SoundNames::Name(type));
}

void SoundManager::PlayBgm(const std::string& name) {
  if (isBgmMuted) return;
  auto found = dicBgm.find(name);
  if (found == dicBgm.end()) {
    engine::Log::Error(name + kMissingClip);
    return;
  }
  engine::AudioSource* music = sources[1];
  // Asking for the track already playing leaves it running, so it does not restart from the
  // beginning. The same clip after a stop does play again.
  if (music->clip() == found->second && music->isPlaying()) return;
  music->SetClip(found->second);
  music->Play();
}

void SoundManager::StopBgm() {
  sources[1]->Stop();
}

bool SoundManager::SetVolumeOf(engine::AudioSource* source, const char* key, float rate) {
  // Tested before the clamp, because comparisons with NaN are false and std::clamp would hand it
  // through to the source and the preferences.
  if (std::isnan(rate)) {
    engine::Log::Error(std::string("Sound volume ") + key + " is not a number; kept");
    return false;
  }
  // A rate of 1.7 is applied and stored as 1.0, and -0.2 as 0.0.
  rate = std::clamp(rate, 0.0f, 1.0f);
  source->SetVolume(rate);
  Store(key, rate);
  return true;
}

void SoundManager::SetSfxVolume(float rate) {
  SetVolumeOf(sources[0], kSfxVolumeKey, rate);
}

void SoundManager::SetBgmVolume(float rate) {
  SetVolumeOf(sources[1], kBgmVolumeKey, rate);
}

float SoundManager::sfxVolume() const {
  return sources[0]->volume();
}

float SoundManager::bgmVolume() const {
  return sources[1]->volume();
}

void SoundManager::SetSfxMuted(bool muted) {
  isSfxMuted = muted;
  engine::Preferences::SetInt(kSfxMutedKey, muted ? 1 : 0);
  engine::Preferences::Save();
  UpdateSound();
}

void SoundManager::SetBgmMuted(bool muted) {
  isBgmMuted = muted;
  engine::Preferences::SetInt(kBgmMutedKey, muted ? 1 : 0);
  engine::Preferences::Save();
  UpdateSound();
}

void SoundManager::Refresh() {
  // Stored volumes outside 0..1 (an edited file) are brought back in range.
  auto volume = [](const char* key) {
    // With nothing stored, the volume defaults to full.
    float value = engine::Preferences::GetFloat(key, 1);
    return std::isnan(value) ? 1.0f : std::clamp(value, 0.0f, 1.0f);
  };
  sources[0]->SetVolume(volume(kSfxVolumeKey));
  sources[1]->SetVolume(volume(kBgmVolumeKey));
  // Only a stored 1 means muted; any other number counts as sound on.
  isSfxMuted = engine::Preferences::GetInt(kSfxMutedKey, 0) == 1;
  isBgmMuted = engine::Preferences::GetInt(kBgmMutedKey, 0) == 1;
  UpdateSound();
}

void SoundManager::UpdateSound() {
  sources[0]->SetMute(isSfxMuted);
  sources[1]->SetMute(isBgmMuted);
}

SoundManager::ClipPtr SoundManager::bgmClip() const {
  return sources[1]->clip();
}

bool SoundManager::isBgmPlaying() const {
  return sources[1]->isPlaying();
}

void SoundManager::Sfx(E_Sound type) {
  if (instance_) instance_->PlaySfx(type);
}

void SoundManager::Sfx(const std::string& name) {
  if (instance_) instance_->PlaySfx(name);
}

void SoundManager::Music(const std::string& name) {
  // Without a running manager even the stop request is dropped.
  if (!instance_) return;
  if (name.empty())
    instance_->StopBgm();
  else
    instance_->PlayBgm(name);
}
