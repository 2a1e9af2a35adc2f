/*
 * Keeps a copy of the stored ghost preference, read once at start, and on each press flips it,
 * stores it and redraws the icon.
 */
#include "meta/panels/GhostSettings.h"

#include "core/GhostSwitch.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/present/ui/Image.h"

namespace game {

GhostSettings::GhostSettings() { DefineOperation("ToggleGhost", [this] { ToggleGhost(); }); }

void GhostSettings::OnStart() {
  on_ = GhostSwitch::On(engine().System<plat::Device>().storage());
  ShowState();
}

void GhostSettings::ToggleGhost() {
  // Flipped before storing, so the preference and the icon both take the new state.
  on_ = !on_;
  GhostSwitch::Set(engine().System<plat::Device>().storage(), on_);
  ShowState();
}

bool GhostSettings::Shown() const { return on_; }

void GhostSettings::ShowState() {
  if (plat::Image* shown = icon.Get()) shown->picture = on_ ? onPicture : offPicture;
}

}  // namespace game
