#pragma once

#include <memory>
#include <vector>

#include "platform/present/audio/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace plat {

// Sound through SDL_mixer on the machine's audio device (SDL_AUDIODRIVER picks the driver).
// Clips play on a fixed set of mixing channels; when all are busy a new clip is left out.
class MixerAudio : public AudioBackend {
 public:
  // The device, or nothing when there is none to open (the reason goes to standard error).
  static std::unique_ptr<MixerAudio> Open();
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  std::optional<int> LoadClip(const std::filesystem::path& file) override;
  Voice Play(int clip, bool loop, float volume) override;
  void SetVolume(Voice voice, float volume) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;
  void SetEffectsGain(float gain) override;

  std::optional<int> LoadMusic(const std::filesystem::path& file) override;
  void PlayMusic(int music, bool loop, float volume) override;
  void SetMusicVolume(float volume) override;
  void StopMusic() override;
  bool MusicPlaying() const override;

 private:
  struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct MusicFree {
    void operator()(_Mix_Music* music) const;
  };

  MixerAudio();
  // The channel a voice still plays on, or -1 once it has ended or the channel went to another.
  int ChannelOf(Voice voice) const;

  std::vector<std::unique_ptr<Mix_Chunk, ChunkFree>> clips_;
  std::vector<std::unique_ptr<_Mix_Music, MusicFree>> music_;
  std::vector<Voice> channelVoices_;  // the voice each channel was last given
  Voice nextVoice_ = 1;
};

}  // namespace plat
