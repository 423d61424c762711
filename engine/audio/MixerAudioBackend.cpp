#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/audio/Wav.h"

namespace engine {
namespace {

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  // A driver that lists no output device has nothing to open; asking it to
  // open one anyway only makes the sound library complain on stderr.
  if (SDL_GetNumAudioDevices(0) == 0) {
    if (error) *error = std::string(SDL_GetCurrentAudioDriver()) + ": no output device";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    if (error) *error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // Without Ogg support the Ogg files fail to load one by one; WAV still works.
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  for (auto& [key, loaded] : chunks_)
    if (loaded.chunk) Mix_FreeChunk(loaded.chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const ClipPtr& clip) {
  if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
  Mix_Chunk* chunk = nullptr;
  if (clip->synthesized()) {
    std::string image = Wav::Encode(*clip);
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(image.data(), static_cast<int>(image.size())), 1);
  } else {
    chunk = Mix_LoadWAV(clip->file.string().c_str());
  }
  // A clip that fails is remembered as such, so it is reported once.
  if (!chunk) Log::Warning("Audio: cannot load " + clip->name + ": " + Mix_GetError());
  chunks_[clip.get()] = {clip, chunk};
  return chunk;
}

int MixerAudioBackend::Play(const ClipPtr& clip, float volume, bool loop) {
  if (!clip) return 0;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  // Every channel busy: the sound is dropped, as a mixer does.
  if (channel < 0 || channel >= kChannels) return 0;
  Mix_Volume(channel, MixerVolume(volume));
  int voice = nextVoice_++;
  if (channelVoice_[channel]) voiceChannel_.erase(channelVoice_[channel]);
  channelVoice_[channel] = voice;
  voiceChannel_[voice] = channel;
  return voice;
}

int MixerAudioBackend::ChannelOf(int voice) const {
  auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end() || channelVoice_[it->second] != voice) return -1;
  return it->second;
}

void MixerAudioBackend::Stop(int voice) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool MixerAudioBackend::IsPlaying(int voice) const {
  int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace engine
