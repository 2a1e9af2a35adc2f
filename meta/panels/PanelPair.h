#pragma once

#include <string_view>

namespace plat {
class Component;
class GameObject;
}  // namespace plat

namespace game {

// How the hall and the shop open and close their panels over the darkening overlay. Opening shows
// the overlay and the panel (with its back control, where it has one) at once. Closing plays the
// out-animations of both and asks the owner for its deactivate operation, by name, half a second of
// game time later; that one hides them. Opening the panel again before then is undone by it.
class PanelPair {
 public:
  static constexpr std::string_view kOverlayOut = "blackPanelAnimOut";
  static constexpr std::string_view kPanelOut = "PanelRateAnimOut";
  static constexpr double kDeactivateDelay = 0.5;

  static void Open(plat::GameObject* overlay, plat::GameObject* panel, plat::GameObject* backControl = nullptr);
  static void Close(plat::Component& owner, plat::GameObject* overlay, plat::GameObject* panel,
                    std::string_view deactivate);
  static void Deactivate(plat::GameObject* overlay, plat::GameObject* panel, plat::GameObject* backControl = nullptr);
};

}  // namespace game
