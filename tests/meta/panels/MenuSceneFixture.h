#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ManagersFixture.h"
#include "platform/device/Device.h"
#include "platform/device/recording/RecordingUrlOpener.h"
#include "platform/present/audio/AudioDevice.h"
#include "platform/present/ui/UiSystem.h"
#include "scenes/MenuScenes.h"

namespace game_test {

// The real hall and shop on the null backend, with the build's settings as a test sets them, played
// through presses as a finger would.
class MenuSceneFixture : public ManagersFixture {
 protected:
  static constexpr const char* kStorePage = "https://store.test/driftscale";
  static constexpr const char* kPrivacyPage = "https://privacy.test/driftscale";

  MenuSceneFixture() {
    scenes::RegisterMenuScenes(engine());
    plat::Settings& settings = engine().System<plat::Device>().settings();
    settings.storePage = kStorePage;
    settings.privacyPage = kPrivacyPage;
    settings.redeemCodes = {"KORIMAL-Q7093XZW", "KORIMAL-J5TOVE", "KORIMAL-PLX8061", "KORIMAL-VUGE947", "KORIMAL-ZED5820"};
  }

  // Loads the scene (again) and lets it run its first frames.
  void StartIn(const std::string& name) {
    engine().LoadScene(name);
    scene_.Frames(2);
  }
  plat::GameObject& Find(const std::string& name) {
    plat::GameObject* found = engine().FindByName(name, true);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  bool Shown(const std::string& name) { return Find(name).ActiveInHierarchy(); }
  // The element shows on the screen: laid out, and not clipped away by a list it is scrolled out of.
  bool Shows(const std::string& name) {
    auto& ui = engine().System<plat::UiSystem>();
    for (const plat::UiPlacement& placed : ui.Place(ui.ScreenOf({1280.0f, 720.0f}))) {
      if (placed.object != &Find(name)) continue;
      if (!placed.clip) return true;
      const plat::Rect& clip = *placed.clip;
      const plat::Rect& area = placed.area;
      return area.y < clip.y + clip.h && area.y + area.h > clip.y;
    }
    return false;
  }
  // A press and its release in the middle of the named control, then one frame.
  void Press(const std::string& name) {
    auto& ui = engine().System<plat::UiSystem>();
    const auto rect = ui.PixelRectOf(Find(name), ui.ScreenOf({1280.0f, 720.0f}));
    ASSERT_TRUE(rect.has_value()) << name << " is not shown";
    engine().input().Push({.type = plat::InputEvent::Type::PointerDown, .position = rect->Centre()});
    engine().input().Push({.type = plat::InputEvent::Type::PointerUp, .position = rect->Centre()});
    scene_.Frames(1);
  }
  void Seconds(double seconds) { scene_.RealSeconds(seconds); }
  // A key pressed and let go, as a keyboard or a pad would: down in one frame, up in the next.
  void PressKey(plat::Key key) {
    engine().input().Push({.type = plat::InputEvent::Type::KeyDown, .key = key});
    scene_.Frames(1);
    engine().input().Push({.type = plat::InputEvent::Type::KeyUp, .key = key});
    scene_.Frames(1);
  }
  // The control the shown focus stands on; null while it is hidden.
  const plat::GameObject* Focused() {
    const plat::UiFocus& focus = engine().System<plat::UiSystem>().KeyFocus();
    return focus.Shown() ? focus.Focused() : nullptr;
  }
  std::string FocusedName() { return Focused() != nullptr ? Focused()->Name() : ""; }
  // Steers the focus with the way keys to `control`, as a player looking for it would: every way
  // from every control the focus reaches is tried until it stands on `control`, walking back over
  // the ways already known. False when no way leads there.
  bool SteerTo(const plat::GameObject& control) {
    constexpr plat::Key kWays[] = {plat::Key::Up, plat::Key::Down, plat::Key::Left, plat::Key::Right};
    using Node = const plat::GameObject*;
    if (Focused() == nullptr) PressKey(plat::Key::Down);
    std::map<Node, std::map<plat::Key, Node>> known;  // where each way led from each control
    for (int step = 0; step < 400 && Focused() != nullptr; ++step) {
      if (Focused() == &control) return true;
      // The nearest control with a way not yet tried, and the first key of the known ways there.
      std::map<Node, plat::Key> firstKey{{Focused(), plat::Key::Other}};
      std::vector<Node> queue{Focused()};
      std::optional<plat::Key> next;
      for (std::size_t i = 0; i < queue.size() && !next; ++i) {
        const Node at = queue[i];
        for (const plat::Key way : kWays) {
          const auto tried = known[at].find(way);
          if (tried == known[at].end()) {
            next = at == Focused() ? way : firstKey[at];
            break;
          }
          if (firstKey.emplace(tried->second, at == Focused() ? way : firstKey[at]).second) queue.push_back(tried->second);
        }
      }
      if (!next) return false;  // every way from everywhere it reaches is known
      const Node from = Focused();
      PressKey(*next);
      known[from][*next] = Focused();
    }
    return Focused() == &control;
  }
  bool SteerTo(const std::string& name) { return SteerTo(Find(name)); }
  void PressBackKey() {
    engine().input().Push({.type = plat::InputEvent::Type::KeyDown, .key = plat::Key::Back});
    engine().input().Push({.type = plat::InputEvent::Type::KeyUp, .key = plat::Key::Back});
    scene_.Frames(1);
  }
  // A new launch from the save file, as far as the game can tell: the scene goes, the persistent
  // managers are made again and load the record from the file, and `scene` starts.
  void RelaunchIn(const std::string& scene) {
    RegisterEmptyScene("relaunch");
    engine().LoadScene("relaunch");
    scene_.Frames(1);
    engine().Destroy(game::GlobalManager::Instance->gameObject());
    engine().Destroy(game::PassData::Instance->gameObject());
    scene_.Frames(1);
    scenes::PrepareSceneStart(engine(), scene);
    StartIn(scene);
  }
  const std::string& Active() { return engine().ActiveScene(); }
  int TimesPlayed(const char* clip) { return engine().System<plat::AudioDevice>().TimesPlayed(clip); }
  const std::vector<std::string>& OpenedPages() {
    return dynamic_cast<plat::RecordingUrlOpener&>(engine().System<plat::Device>().urlOpener()).opened;
  }
};

}  // namespace game_test
