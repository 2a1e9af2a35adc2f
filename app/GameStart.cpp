#include "app/GameStart.h"

#include <cstdio>
#include <exception>
#include <string>

#include "platform/device/AssetFolder.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/device/desktop/DesktopBackends.h"
#include "platform/device/desktop/DesktopDataFolder.h"
#include "platform/device/recording/RecordingBackends.h"
#include "platform/engine/Engine.h"
#include "platform/present/audio/AudioDevice.h"
#include "run/bot/AutoplayBot.h"
#include "scenes/PersistentManagers.h"
#include "scenes/Scenes.h"

namespace app {
namespace {

bool AddDevice(plat::Engine& engine, const RunOptions& options, Backend backend) {
  try {
    engine.AddSystem<plat::Device>(plat::StorageFolder(plat::DesktopDataFolder(options.dataDir)),
                                   plat::Settings::Load(plat::AssetPath("settings.json")),
                                   backend == Backend::Window ? plat::DesktopBackends() : plat::RecordingBackends());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "driftscale: no data folder: %s\n", error.what());
    return false;
  }
  return true;
}

}  // namespace

bool StartGame(plat::Engine& engine, const RunOptions& options, Backend backend) {
  scenes::RegisterScenes(engine);
  const std::string first = options.scene.empty() ? scenes::StartScene() : options.scene;
  if (!engine.HasScene(first)) {
    std::fprintf(stderr, "driftscale: no scene named %s\n", first.c_str());
    return false;
  }
  if (!AddDevice(engine, options, backend)) return false;
  auto& audio = engine.System<plat::AudioDevice>();
  if (backend == Backend::Window) audio.OpenDevice();
  const plat::Preferences preferences = plat::Preferences::Load(engine.System<plat::Device>().storage());
  audio.SetLevels(preferences.musicVolume, preferences.effectsVolume);

  if (!options.scene.empty()) scenes::PrepareSceneStart(engine, first);
  engine.LoadScene(first);
  if (options.autoplay) game::AttachAutoplay(engine);
  return true;
}

}  // namespace app
