#pragma once

#include "platform/present/audio/AudioBackend.h"

namespace plat {

// The sound of tests, headless runs and machines without an audio device: nothing plays and no
// device is opened. Clips still have to exist, so a misspelt name shows up without sound too.
class SilentAudio : public AudioBackend {
 public:
  std::optional<int> LoadClip(const std::filesystem::path& file) override;
  Voice Play(int /*clip*/, bool /*loop*/, float /*volume*/) override { return 0; }
  void SetVolume(Voice /*voice*/, float /*volume*/) override {}
  void Stop(Voice /*voice*/) override {}
  bool IsPlaying(Voice /*voice*/) const override { return false; }
  void SetEffectsGain(float /*gain*/) override {}

  std::optional<int> LoadMusic(const std::filesystem::path& file) override { return LoadClip(file); }
  void PlayMusic(int /*music*/, bool /*loop*/, float /*volume*/) override {}
  void SetMusicVolume(float /*volume*/) override {}
  void StopMusic() override {}
  bool MusicPlaying() const override { return false; }

 private:
  int loaded_ = 0;
};

}  // namespace plat
