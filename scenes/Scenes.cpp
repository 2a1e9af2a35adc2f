#include "scenes/Scenes.h"

#include "platform/engine/Engine.h"
#include "scenes/DemoScene.h"

namespace scenes {

void RegisterScenes(plat::Engine& engine) { engine.RegisterScene("demo", BuildDemoScene); }

std::string StartScene() { return "demo"; }

}  // namespace scenes
