#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/EngineSystem.h"
#include "platform/present/audio/AudioBackend.h"

namespace plat {

// The game's sound: clips by name from <assets>/sound/<name>.wav, each read once and kept, and
// one music channel. It starts silent (tests, headless runs: no device is ever opened); a window
// run calls OpenDevice. A machine without sound stays silent and never fails. A clip that cannot
// be read is written to the log once and plays as silence.
//
// Two levels (0..1) the player sets scale all the music and all the effects, at once, also what
// is sounding; while the window has lost its focus everything fades out, and back in when it
// returns (over half a second of real time).
//
// Components reach it as `engine.System<plat::AudioDevice>()`; SoundSource is the usual way in.
class AudioDevice : public EngineSystem {
 public:
  using Voice = AudioBackend::Voice;
  using MusicTicket = std::uint64_t;

  AudioDevice();
  explicit AudioDevice(std::unique_ptr<AudioBackend> backend);
  ~AudioDevice() override;

  // Opens the machine's audio device through SDL_mixer; false (and still silent) without one.
  bool OpenDevice();
  bool Silent() const { return silent_; }

  Voice Play(std::string_view clip, bool loop, float volume);
  void SetVolume(Voice voice, float volume);
  void Stop(Voice voice);
  bool IsPlaying(Voice voice) const;

  // The music channel plays one piece; a new one takes over. The ticket stands for this playing
  // of it, so that an owner stops or turns down only the music it started.
  MusicTicket PlayMusic(std::string_view clip, bool loop, float volume);
  void SetMusicVolume(MusicTicket ticket, float volume);
  void StopMusic(MusicTicket ticket);
  bool MusicPlaying(MusicTicket ticket) const;

  void SetLevels(float music, float effects);
  float MusicLevel() const { return musicLevel_; }
  float EffectsLevel() const { return effectsLevel_; }
  // The share of the sound that the focus fade lets through now: 1 with the focus, 0 without.
  float FocusGain() const { return focusGain_; }

  bool HandleInput(Engine& engine, const InputEvent& event) override;
  void Draw(Engine& engine) override;

  // How often a clip was asked to play since the start, heard or not (tests read it).
  int TimesPlayed(std::string_view clip) const;

 private:
  using Cache = std::map<std::string, std::optional<int>, std::less<>>;
  std::optional<int> Find(Cache& cache, std::string_view clip, bool music);
  void CountPlay(std::string_view clip);
  void ApplyLevels();
  float MusicGain() const { return musicLevel_ * focusGain_; }

  std::unique_ptr<AudioBackend> backend_;
  bool silent_ = true;
  Cache clips_;
  Cache music_;
  std::map<std::string, int, std::less<>> plays_;
  MusicTicket musicTicket_ = 0;
  float musicVolume_ = 1.0f;  // what the music's owner asked for, before the levels
  float musicLevel_ = 1.0f;
  float effectsLevel_ = 1.0f;
  float focusGain_ = 1.0f;
  bool focused_ = true;
};

}  // namespace plat
