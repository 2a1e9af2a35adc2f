/*
 * Makes the play button pressable after a delay, and on a press starts the fade that ends in
 * loading the hall. The names given to DefineOperation must match those passed to Invoke and
 * Leave.
 */
#include "core/debugclick.h"

#include "core/SceneNames.h"
#include "platform/present/ui/Button.h"

namespace game {

debugclick::debugclick() {
  DefineOperation("activatePlayButton", [this] { activatePlayButton(); });
  DefineOperation("DebugClicked", [this] { DebugClicked(); });
  DefineOperation("LoadHall", [this] { LoadHall(); });
}

void debugclick::OnStart() { Invoke("activatePlayButton", kPlayDelay); }

void debugclick::activatePlayButton() {
  if (playButton != nullptr) playButton->SetPressable(true);
}

void debugclick::DebugClicked() { change_.Leave(fadeToBlack.Get(), nullptr, "LoadHall", kWait); }

void debugclick::LoadHall() { change_.loadAsync(std::string(SceneNames::kHall)); }

}  // namespace game
