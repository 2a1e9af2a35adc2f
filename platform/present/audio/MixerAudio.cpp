#include "platform/present/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace plat {
namespace {

constexpr int kChannels = 32;
// Serial 5 on channel 3 gives 5 * 256 + 3 = 1283. The channel count must stay within 256 to fit
// the low bits; serials start at 1, so no voice is 0.
constexpr std::uint64_t kChannelBits = 8;  // a voice is its serial and, in the low bits, its channel

int MixerVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * static_cast<float>(MIX_MAX_VOLUME) + 0.5f);
}

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// On a machine without a sound card ALSA prints its own lines for every device SDL tries before
// the open fails; the game says once that it plays silently instead. SDL loads the same library,
// and it stays loaded, so the quiet handler holds for SDL's use of it.
void QuietAlsaErrors() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  static void* const alsa = dlopen("libasound.so.2", RTLD_NOW);
  if (!alsa) return;
  auto* setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(IgnoreAlsaError);
#endif
}

// The page's SDL disconnects its sound node as the device closes but leaves the node's handler in
// place, and a sound block the browser had already asked for then mixes into the closed device's
// freed memory: a page that closes its sound and opens it again (a replay watched, then the game
// again) stops with "memory access out of bounds". The handler is emptied first.
void QuietPageSoundNode() {
#ifdef __EMSCRIPTEN__
  EM_ASM({
    const audio = Module['SDL2'] && Module['SDL2'].audio;
    if (audio && audio.scriptProcessorNode) audio.scriptProcessorNode.onaudioprocess = function() {};
  });
#endif
}

}  // namespace

void MixerAudio::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
void MixerAudio::MusicFree::operator()(_Mix_Music* music) const { Mix_FreeMusic(music); }

std::unique_ptr<MixerAudio> MixerAudio::Open() {
  QuietAlsaErrors();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "sound: no audio device (%s); playing silently\n", SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "sound: the audio device does not open (%s); playing silently\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<MixerAudio>(new MixerAudio());
}

MixerAudio::MixerAudio() : channelVoices_(kChannels, 0) {}

MixerAudio::~MixerAudio() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  clips_.clear();
  music_.clear();
  QuietPageSoundNode();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> MixerAudio::LoadClip(const std::filesystem::path& file) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) return std::nullopt;
  clips_.emplace_back(chunk);
  return static_cast<int>(clips_.size() - 1);
}

AudioBackend::Voice MixerAudio::Play(int clip, bool loop, float volume) {
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0 || clip < 0 || static_cast<std::size_t>(clip) >= clips_.size()) return 0;
  // The channel still has the volume of its last clip, so the new one is set before playing
  // starts.
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, clips_[static_cast<std::size_t>(clip)].get(), loop ? -1 : 0) < 0) return 0;
  const Voice voice = (nextVoice_++ << kChannelBits) | static_cast<Voice>(channel);
  channelVoices_[static_cast<std::size_t>(channel)] = voice;
  return voice;
}

int MixerAudio::ChannelOf(Voice voice) const {
  const auto channel = static_cast<std::size_t>(voice & ((Voice{1} << kChannelBits) - 1));
  // The whole voice is compared, serial included, so an old voice can't touch a newer clip on the
  // same channel.
  if (voice == 0 || channel >= channelVoices_.size() || channelVoices_[channel] != voice) return -1;
  return Mix_Playing(static_cast<int>(channel)) ? static_cast<int>(channel) : -1;
}

void MixerAudio::SetVolume(Voice voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudio::Stop(Voice voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool MixerAudio::IsPlaying(Voice voice) const { return ChannelOf(voice) >= 0; }

std::optional<int> MixerAudio::LoadMusic(const std::filesystem::path& file) {
  _Mix_Music* music = Mix_LoadMUS(file.c_str());
  if (!music) return std::nullopt;
  music_.emplace_back(music);
  return static_cast<int>(music_.size() - 1);
}

void MixerAudio::PlayMusic(int music, bool loop, float volume) {
  if (music < 0 || static_cast<std::size_t>(music) >= music_.size()) return;
  Mix_VolumeMusic(MixerVolume(volume));
  // The counts differ from Mix_PlayChannel, which takes extra repeats: here 1 plays once.
  Mix_PlayMusic(music_[static_cast<std::size_t>(music)].get(), loop ? -1 : 1);
}

void MixerAudio::SetEffectsGain(float gain) { Mix_MasterVolume(MixerVolume(gain)); }

void MixerAudio::SetMusicVolume(float volume) { Mix_VolumeMusic(MixerVolume(volume)); }

void MixerAudio::StopMusic() { Mix_HaltMusic(); }

bool MixerAudio::MusicPlaying() const { return Mix_PlayingMusic() != 0; }

}  // namespace plat
