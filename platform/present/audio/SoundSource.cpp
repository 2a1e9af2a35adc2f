/*
 * Plays one main sound, as an effect or on the music channel, plus any number of one-shots,
 * through the shared AudioDevice. It holds only voices and a ticket, which the device ignores once
 * they are outdated. A fade is run by OnUpdate and ends in Stop.
 */
#include "platform/present/audio/SoundSource.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"

namespace plat {

AudioDevice& SoundSource::device() const { return engine().System<AudioDevice>(); }

void SoundSource::Play() {
  AudioDevice& audio = device();
  fadeSeconds_ = 0.0;
  if (music) {
    musicTicket_ = audio.PlayMusic(clip, loop, volume_);
    return;
  }
  // Starting again replaces the earlier playing, so one source doesn't overlap itself.
  audio.Stop(voice_);
  voice_ = audio.Play(clip, loop, volume_);
}

void SoundSource::Stop() {
  AudioDevice& audio = device();
  audio.StopMusic(std::exchange(musicTicket_, 0));
  audio.Stop(std::exchange(voice_, 0));
  for (const auto oneShot : oneShots_) audio.Stop(oneShot);
  oneShots_.clear();
  fadeSeconds_ = 0.0;
}

void SoundSource::PlayOneShot(std::string_view oneShot, float volumeScale) {
  AudioDevice& audio = device();
  // Ended voices are dropped here, which keeps the list from growing with each shot.
  std::erase_if(oneShots_, [&audio](AudioDevice::Voice voice) { return !audio.IsPlaying(voice); });
  if (const auto voice = audio.Play(oneShot, false, volume_ * volumeScale)) oneShots_.push_back(voice);
}

bool SoundSource::IsPlaying() const {
  const AudioDevice& audio = device();
  return music ? audio.MusicPlaying(musicTicket_) : audio.IsPlaying(voice_);
}

void SoundSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume(volume_);
}

void SoundSource::ApplyVolume(float volume) {
  AudioDevice& audio = device();
  audio.SetMusicVolume(musicTicket_, volume);
  audio.SetVolume(voice_, volume);
}

void SoundSource::FadeOut(double seconds) {
  if (seconds <= 0.0) {
    Stop();
    return;
  }
  fadeSeconds_ = seconds;
  fadeLeft_ = seconds;
}

void SoundSource::OnStart() {
  if (playOnStart) Play();
}

void SoundSource::OnUpdate() {
  if (fadeSeconds_ <= 0.0) return;
  fadeLeft_ -= time().unscaledFrameTime;
  if (fadeLeft_ <= 0.0) {
    Stop();
    return;
  }
  // volume_ itself stays untouched, so the next Play starts at full strength: at 0.8 with 0.5 of 2
  // seconds left, 0.2 is heard.
  ApplyVolume(volume_ * static_cast<float>(fadeLeft_ / fadeSeconds_));
}

void SoundSource::OnDestroy() { Stop(); }

}  // namespace plat
