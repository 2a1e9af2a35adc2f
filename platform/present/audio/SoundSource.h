#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/present/audio/AudioDevice.h"

namespace plat {

// A sound source on an object: plays its `clip` once or looping, and any clip over it once
// (PlayOneShot, the game's shared "AudioMan" source). Clips are names under <assets>/sound/
// without ".wav". A `music` source plays through the music channel instead (streamed, one piece
// at a time). Its sounds stop with its object; on the silent device nothing is heard and every
// call is safe.
//
//   auto& music = hall.AddComponent<plat::SoundSource>("music_menu");
//   music.loop = music.music = music.playOnStart = true;
//   ...
//   audioMan.PlayOneShot("coin");
class SoundSource : public Component {
 public:
  SoundSource() = default;
  explicit SoundSource(std::string clipName) : clip(std::move(clipName)) {}

  std::string clip;
  bool loop = false;
  bool music = false;
  bool playOnStart = false;

  // Plays `clip` from its start (stopping what Play started before).
  void Play();
  // Stops what Play started and every one-shot still sounding, and any fade.
  void Stop();
  void PlayOneShot(std::string_view oneShot, float volumeScale = 1.0f);
  bool IsPlaying() const;

  float Volume() const { return volume_; }
  // Applies at once, also to the sounds under way.
  void SetVolume(float volume);
  // Turns the sound down to nothing over `seconds` of real time, then stops it (the music's fade
  // at a scene change, which may come while the game is paused). The volume is back for the next Play.
  void FadeOut(double seconds);
  bool Fading() const { return fadeSeconds_ > 0.0; }

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  AudioDevice& device() const;
  void ApplyVolume(float volume);

  float volume_ = 1.0f;
  AudioDevice::Voice voice_ = 0;
  AudioDevice::MusicTicket musicTicket_ = 0;
  std::vector<AudioDevice::Voice> oneShots_;
  double fadeSeconds_ = 0.0;
  double fadeLeft_ = 0.0;
};

}  // namespace plat
