#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace plat {

// What makes the sound: SDL_mixer on a real device (MixerAudio), nothing at all on the silent one
// (SilentAudio). Volumes are 0..1. A voice is one playing of a clip; 0 is no voice.
class AudioBackend {
 public:
  using Voice = std::uint64_t;

  virtual ~AudioBackend() = default;

  // Reads a clip into memory; its id, or nothing when the file cannot be read.
  virtual std::optional<int> LoadClip(const std::filesystem::path& file) = 0;
  virtual Voice Play(int clip, bool loop, float volume) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  // Scales every voice, playing or to come (not the music).
  virtual void SetEffectsGain(float gain) = 0;

  // The music channel: one piece at a time, streamed from its file.
  virtual std::optional<int> LoadMusic(const std::filesystem::path& file) = 0;
  virtual void PlayMusic(int music, bool loop, float volume) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void StopMusic() = 0;
  virtual bool MusicPlaying() const = 0;
};

}  // namespace plat
