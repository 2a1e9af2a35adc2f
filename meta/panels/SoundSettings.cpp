/*
 * Switches music and effects between silent and full level and keeps the choice. Both toggles go
 * through Change, which sets the audio device, stores the levels in the preferences and then
 * redraws the icons. The device's levels are the only state: no on/off flag is held here, so
 * ShowState reads them back each time.
 */
#include "meta/panels/SoundSettings.h"

#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/engine/Engine.h"
#include "platform/present/audio/AudioDevice.h"
#include "platform/present/ui/Image.h"

namespace game {

SoundSettings::SoundSettings() {
  DefineOperation("ToggleMusic", [this] { ToggleMusic(); });
  DefineOperation("ToggleEffects", [this] { ToggleEffects(); });
}

void SoundSettings::OnStart() { ShowState(); }

void SoundSettings::ToggleMusic() { Change(true); }

void SoundSettings::ToggleEffects() { Change(false); }

void SoundSettings::Change(bool music) {
  auto& audio = engine().System<plat::AudioDevice>();
  // Any level above zero counts as on, so 0.4 becomes 0 and the next toggle gives 1, not 0.4
  // again.
  const auto flipped = [](float level) { return level > 0.0f ? 0.0f : 1.0f; };
  const float musicLevel = music ? flipped(audio.MusicLevel()) : audio.MusicLevel();
  const float effectsLevel = music ? audio.EffectsLevel() : flipped(audio.EffectsLevel());
  // Both levels are set together, so the switch that was not touched passes its current level
  // through unchanged.
  audio.SetLevels(musicLevel, effectsLevel);
  const plat::StorageFolder& folder = engine().System<plat::Device>().storage();
  plat::Preferences preferences = plat::Preferences::Load(folder);  // the window's place stays as it is
  preferences.musicVolume = musicLevel;
  preferences.effectsVolume = effectsLevel;
  preferences.Save(folder);
  // Has to follow SetLevels, since the icons are chosen from what the device reports.
  ShowState();
}

void SoundSettings::ShowState() {
  const auto& audio = engine().System<plat::AudioDevice>();
  if (musicIcon != nullptr) musicIcon->picture = audio.MusicLevel() > 0.0f ? musicOnPicture : musicOffPicture;
  if (effectsIcon != nullptr) effectsIcon->picture = audio.EffectsLevel() > 0.0f ? effectsOnPicture : effectsOffPicture;
}

}  // namespace game
