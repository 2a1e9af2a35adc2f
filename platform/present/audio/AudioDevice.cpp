/*
 * Plays clips and music by name through an exchangeable backend, silent until OpenDevice swaps in
 * the mixer. A name goes through a cache to the backend's id, and the id is then played. Effects
 * are scaled by one gain inside the backend, while the music's volume is multiplied out here, so a
 * change of level or focus goes through ApplyLevels to reach both. HandleInput only notes the
 * focus; Draw moves the fade along, so the fade needs Draw to be called each frame.
 */
#include "platform/present/audio/AudioDevice.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/device/AssetFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/present/audio/MixerAudio.h"
#include "platform/present/audio/SilentAudio.h"

namespace plat {
namespace {

constexpr double kFocusFadeSeconds = 0.5;

// sound/NAME.ogg where the sounds are packed compressed (the browser build), else sound/NAME.wav.
std::filesystem::path ClipFile(std::string_view clip) {
  const std::string stem = "sound/" + std::string(clip);
  std::error_code error;
  if (auto packed = AssetPath(stem + ".ogg"); std::filesystem::is_regular_file(packed, error)) return packed;
  return AssetPath(stem + ".wav");
}

}  // namespace

AudioDevice::AudioDevice() : backend_(std::make_unique<SilentAudio>()) {}

// A null backend means silence. The cast reads backend_, which is declared before silent_ and so
// is already set.
AudioDevice::AudioDevice(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<SilentAudio>()),
      silent_(dynamic_cast<SilentAudio*>(backend_.get()) != nullptr) {}

AudioDevice::~AudioDevice() = default;

bool AudioDevice::OpenDevice() {
  if (!silent_) return true;
  auto mixer = MixerAudio::Open();
  if (!mixer) return false;
  // Clips read for the silent backend belong to it; the device reads them again.
  backend_ = std::move(mixer);
  silent_ = false;
  // Ids count from zero in each backend, so an id kept from the old one would name a wrong clip or
  // none in the new one.
  clips_.clear();
  music_.clear();
  // The new backend knows nothing of levels set or a focus lost while the device was silent.
  ApplyLevels();
  return true;
}

std::optional<int> AudioDevice::Find(Cache& cache, std::string_view clip, bool music) {
  if (const auto found = cache.find(clip); found != cache.end()) return found->second;
  const auto file = ClipFile(clip);
  auto loaded = music ? backend_->LoadMusic(file) : backend_->LoadClip(file);
  if (!loaded) Log("sound: no clip \"" + std::string(clip) + "\"");
  // A failed load is kept too, as an empty entry, so later plays neither try the file nor log
  // again.
  cache.emplace(std::string(clip), loaded);
  return loaded;
}

void AudioDevice::CountPlay(std::string_view clip) {
  const auto found = plays_.find(clip);
  if (found == plays_.end()) {
    plays_.emplace(std::string(clip), 1);
  } else {
    ++found->second;
  }
}

AudioDevice::Voice AudioDevice::Play(std::string_view clip, bool loop, float volume) {
  if (clip.empty()) return 0;
  CountPlay(clip);
  const auto id = Find(clips_, clip, false);
  return id ? backend_->Play(*id, loop, volume) : 0;
}

void AudioDevice::SetVolume(Voice voice, float volume) { backend_->SetVolume(voice, volume); }

void AudioDevice::Stop(Voice voice) { backend_->Stop(voice); }

bool AudioDevice::IsPlaying(Voice voice) const { return backend_->IsPlaying(voice); }

AudioDevice::MusicTicket AudioDevice::PlayMusic(std::string_view clip, bool loop, float volume) {
  if (clip.empty()) return 0;
  CountPlay(clip);
  // The ticket moves on even if the clip can't be loaded: the old music is stopped below, and its
  // owner's ticket must no longer reach the channel.
  ++musicTicket_;
  if (const auto id = Find(music_, clip, true)) {
    // Kept without the gain, so that ApplyLevels can work it out afresh: 0.8 asked for at level
    // 0.5 sounds at 0.4, and at 0.8 again once the level is back at 1.
    musicVolume_ = volume;
    backend_->PlayMusic(*id, loop, volume * MusicGain());
  } else {
    backend_->StopMusic();
  }
  return musicTicket_;
}

void AudioDevice::SetMusicVolume(MusicTicket ticket, float volume) {
  if (ticket == 0 || ticket != musicTicket_) return;
  musicVolume_ = volume;
  backend_->SetMusicVolume(volume * MusicGain());
}

void AudioDevice::SetLevels(float music, float effects) {
  musicLevel_ = std::clamp(music, 0.0f, 1.0f);
  effectsLevel_ = std::clamp(effects, 0.0f, 1.0f);
  ApplyLevels();
}

void AudioDevice::ApplyLevels() {
  backend_->SetEffectsGain(effectsLevel_ * focusGain_);
  backend_->SetMusicVolume(musicVolume_ * MusicGain());
}

bool AudioDevice::HandleInput(Engine& /*engine*/, const InputEvent& event) {
  if (event.type == InputEvent::Type::FocusLost) focused_ = false;
  if (event.type == InputEvent::Type::FocusGained) focused_ = true;
  return false;
}

void AudioDevice::Draw(Engine& engine) {
  const float target = focused_ ? 1.0f : 0.0f;
  // The exact comparison is enough, because min and max below land on precisely 1 or 0.
  if (focusGain_ == target) return;
  const auto step = static_cast<float>(engine.time().unscaledFrameTime / kFocusFadeSeconds);
  focusGain_ = focused_ ? std::min(1.0f, focusGain_ + step) : std::max(0.0f, focusGain_ - step);
  ApplyLevels();
}

void AudioDevice::StopMusic(MusicTicket ticket) {
  if (ticket != 0 && ticket == musicTicket_) backend_->StopMusic();
}

bool AudioDevice::MusicPlaying(MusicTicket ticket) const {
  return ticket != 0 && ticket == musicTicket_ && backend_->MusicPlaying();
}

int AudioDevice::TimesPlayed(std::string_view clip) const {
  const auto found = plays_.find(clip);
  return found == plays_.end() ? 0 : found->second;
}

}  // namespace plat
