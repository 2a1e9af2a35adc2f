/*
 * Keeps one open handle per plugged-in controller, keyed by SDL's instance id, and closes what is
 * left at the end.
 */
#include "platform/device/desktop/SdlGamepads.h"

namespace plat {

SdlGamepads::~SdlGamepads() {
  for (const auto& [id, controller] : open_) SDL_GameControllerClose(controller);
}

bool SdlGamepads::Handle(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
      // An added event carries a device index but a removed event an instance id, so the id is
      // looked up here for the removal to find.
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      if (!open_.emplace(id, controller).second) SDL_GameControllerClose(controller);  // opened already
    }
    return true;
  }
  if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    if (const auto found = open_.find(event.cdevice.which); found != open_.end()) {
      SDL_GameControllerClose(found->second);
      open_.erase(found);
    }
    return true;
  }
  return false;
}

}  // namespace plat
