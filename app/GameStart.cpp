#include "app/GameStart.h"

#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/PlayerMessage.h"
#include "core/save/SaveFile.h"
#include "platform/device/AssetFolder.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/Device.h"
#include "platform/device/EnvironmentLanguages.h"
#include "platform/device/Preferences.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/device/browser/BrowserBackends.h"
#else
#include "platform/device/desktop/DesktopBackends.h"
#endif
#include "platform/device/desktop/DesktopDataFolder.h"
#include "platform/device/recording/RecordingBackends.h"
#include "platform/device/recording/RecordingFileTransfer.h"
#include "platform/engine/Engine.h"
#include "platform/present/audio/AudioDevice.h"
#include "platform/present/ui/UiSystem.h"
#include "run/bot/AutoplayBot.h"
#include "run/bot/RandomTapper.h"
#include "run/replay/ReplayRecorder.h"
#include "scenes/PersistentManagers.h"
#include "scenes/Scenes.h"
#include "services/GameLanguage.h"

namespace app {
namespace {

void Refuse(Backend backend, const std::string& message) { TellPlayer(backend == Backend::Window, message); }

plat::DeviceBackends BackendsFor(Backend backend, const game::ReplayFile* replaying) {
  if (replaying) {  // the recorded device's traits, with services that only record
    plat::DeviceBackends recording = plat::RecordingBackends();
    recording.fileTransfer = std::make_unique<plat::RecordingFileTransfer>(replaying->HasFlag(game::ReplayFlags::kFileTransfer));
    recording.keysAndMouse = replaying->HasFlag(game::ReplayFlags::kKeysAndMouse);
    return recording;
  }
#ifdef __EMSCRIPTEN__
  if (backend == Backend::Browser) return plat::BrowserBackends();
#else
  if (backend == Backend::Window) return plat::DesktopBackends();
#endif
  // Headless: services that only record, and what a window has beside them (no file transfers of
  // its own), so that a headless run's screens are the player's.
  plat::DeviceBackends recording = plat::RecordingBackends();
  if (backend == Backend::Headless) recording.fileTransfer = std::make_unique<plat::RecordingFileTransfer>(false);
  return recording;
}

#ifdef __EMSCRIPTEN__
// A page on a device with a mouse (a computer) is played with keys too; a phone's is touched.
EM_JS(int, PageHasFinePointer, (), { return window.matchMedia && window.matchMedia('(any-pointer: fine)').matches ? 1 : 0; });
#endif

// Whether the controls show their keys: in a window and headless (whose screens are a window's),
// and on a page where a mouse points; not on a touch screen.
bool PlayedWithKeys(Backend backend, const game::ReplayFile* replaying) {
  if (replaying) return replaying->HasFlag(game::ReplayFlags::kKeyCaps);
#ifdef __EMSCRIPTEN__
  if (backend == Backend::Browser) return PageHasFinePointer() != 0;
#endif
  return backend != Backend::Browser;
}

#ifdef __EMSCRIPTEN__
// The browser's languages, most wanted first ("de-DE", "en"), one a line, as much as fits `into`.
EM_JS(void, PageLanguages, (char* into, int room), {
  const list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
  stringToUTF8(list.filter(Boolean).join(String.fromCharCode(10)), into, room);
});
#endif

// The languages the device asks for: the page's browser, or the desktop's locale (headless too,
// so `LANG=de_DE.UTF-8 driftscale --headless` plays in German).
std::vector<std::string> DeviceLanguages(Backend backend) {
#ifdef __EMSCRIPTEN__
  if (backend == Backend::Browser) {
    std::array<char, 512> joined{};
    PageLanguages(joined.data(), static_cast<int>(joined.size()));
    std::vector<std::string> languages;
    std::istringstream lines{std::string(joined.data())};
    for (std::string line; std::getline(lines, line);) languages.push_back(line);
    return languages;
  }
#endif
  (void)backend;
  return plat::EnvironmentLanguages();
}

bool AddDevice(plat::Engine& engine, const RunOptions& options, Backend backend, const game::ReplayFile* replaying) {
  std::optional<plat::StorageFolder> storage;
  try {
    storage.emplace(plat::DesktopDataFolder(options.dataDir));
  } catch (const std::exception& error) {
    Refuse(backend, std::string("Driftscale cannot make its data folder, where your progress is kept (") + error.what() +
                        "). Make it possible, or start the game with --data-dir FOLDER.");
    return false;
  }
  // A second game on one save would write its older record over the first one's progress. A save
  // that cannot be locked at all is played without saving (the save manager says so).
  if (storage->Claim(SaveFile::kFileName) == plat::FileClaim::State::TakenElsewhere) {
    Refuse(backend, "Driftscale is already running with the save folder " + storage->claim()->Folder().string() +
                       ". Only one game at a time can keep its progress there; this one ends without touching it.");
    return false;
  }
  engine.AddSystem<plat::Device>(std::move(*storage), plat::Settings::Load(plat::AssetPath("settings.json")),
                                 BackendsFor(backend, replaying));
  return true;
}

// A file of the data folder as the program finds it; empty when there is none or it cannot be read.
std::vector<std::uint8_t> StartingBytes(const plat::StorageFolder& storage, std::string_view name, std::size_t mostBytes) {
  plat::AtomicFile::ReadResult read = plat::AtomicFile::Read(storage.Path() / name, mostBytes);
  return read.state == plat::AtomicFile::ReadState::Read ? std::move(read.bytes) : std::vector<std::uint8_t>{};
}

game::ReplayRunner RunnerOf(Backend backend) {
  switch (backend) {
    case Backend::Window: return game::ReplayRunner::Window;
    case Backend::Browser: return game::ReplayRunner::Page;
    case Backend::Headless: break;
  }
  return game::ReplayRunner::Headless;
}

// The recorder, with what the program starts from: its seed, its bots, the device's traits and
// the save and preferences as they are before the game reads them.
void Record(plat::Engine& engine, const RunOptions& options, Backend backend) {
  auto& device = engine.System<plat::Device>();
  game::ReplayStart start;
  start.runner = RunnerOf(backend);
  start.seed = options.seedGiven ? options.seed : plat::EngineConfig{}.seed;
  const auto flag = [](bool on, std::uint8_t bit) { return on ? bit : std::uint8_t{0}; };
  start.flags = static_cast<std::uint8_t>(
      flag(options.autoplay, game::ReplayFlags::kAutoplay) | flag(options.randomTapper, game::ReplayFlags::kRandomTapper) |
      flag(device.keysAndMouse(), game::ReplayFlags::kKeysAndMouse) |
      flag(PlayedWithKeys(backend, nullptr), game::ReplayFlags::kKeyCaps) |
      flag(device.fileTransfer().Available(), game::ReplayFlags::kFileTransfer));
  start.startScene = options.scene;
  start.startSave = StartingBytes(device.storage(), SaveFile::kFileName, SaveFile::kMostBytes);
  start.startPrefs = StartingBytes(device.storage(), plat::Preferences::kFileName, plat::Preferences::kMostBytes);
  start.dataFolder = device.storage().Path();
  start.languages = DeviceLanguages(backend);
  game::ReplayRecorder::Attach(engine, std::move(start));
}

}  // namespace

void EndGame(plat::Engine& engine) {
  engine.SendAppQuit();
  if (auto* recorder = engine.FindSystem<game::ReplayRecorder>()) recorder->ProgramEnds();
}

bool StartGame(plat::Engine& engine, const RunOptions& options, Backend backend, const game::ReplayFile* replaying) {
  scenes::RegisterScenes(engine);
  const std::string first = options.scene.empty() ? scenes::StartScene() : options.scene;
  if (!engine.HasScene(first)) {
    Refuse(backend, "no scene named " + first);
    return false;
  }
  if (!AddDevice(engine, options, backend, replaying)) return false;
  engine.System<plat::UiSystem>().keyCaps = PlayedWithKeys(backend, replaying);
  if (!replaying && (options.record || backend != Backend::Headless)) Record(engine, options, backend);
  auto& audio = engine.System<plat::AudioDevice>();
  if (backend != Backend::Headless) audio.OpenDevice();
  const plat::Preferences preferences = plat::Preferences::Load(engine.System<plat::Device>().storage());
  audio.SetLevels(preferences.musicVolume, preferences.effectsVolume);
  game::GameLanguage::ShowAtStart(engine, preferences.language, replaying ? replaying->languages : DeviceLanguages(backend));

  if (!options.scene.empty()) scenes::PrepareSceneStart(engine, first);
  engine.LoadScene(first);
  if (options.autoplay) game::AttachAutoplay(engine);
  if (options.randomTapper) game::RandomTapper::Attach(engine);
  return true;
}

}  // namespace app
