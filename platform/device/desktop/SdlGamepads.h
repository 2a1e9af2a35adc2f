#pragma once

#include <SDL.h>

#include <map>

namespace plat {

// The game controllers plugged in, opened through SDL's game controller API as they come (also
// while the game runs) and closed as they go, so that their buttons arrive as events
// (SdlInputTranslator turns those into keys). Needs SDL_INIT_GAMECONTROLLER.
class SdlGamepads {
 public:
  SdlGamepads() = default;
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  // Opens or closes a controller on its plug event; true when the event was one of those.
  bool Handle(const SDL_Event& event);
  int Count() const { return static_cast<int>(open_.size()); }

 private:
  std::map<SDL_JoystickID, SDL_GameController*> open_;
};

}  // namespace plat
