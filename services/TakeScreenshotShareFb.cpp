#include "services/TakeScreenshotShareFb.h"

#include <filesystem>
#include <optional>

#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/present/render/Renderer.h"

namespace game {

TakeScreenshotShareFb::TakeScreenshotShareFb() { DefineOperation("Share", [this] { Share(); }); }

void TakeScreenshotShareFb::Share() {
  if (isProcessing) return;
  StartRoutine("ShareScreenshot", ShareScreenshot());
}

plat::Routine TakeScreenshotShareFb::ShareScreenshot() {
  isProcessing = true;
  // The picture is of a finished frame: the capture asked for after this frame's drawing is
  // written at the next drawing step, with the world, the blur and the controls all in it.
  co_await plat::EndOfFrame();
  auto& device = engine().System<plat::Device>();
  const std::optional<std::filesystem::path> path = device.storage().FilePath(ScreenshotName);
  if (path) engine().System<plat::Renderer>().capture().Request(*path);
  co_await plat::WaitSeconds(kFileWait);
  if (path) device.shareSheet().Share(*path, ShareMessage, kChooserTitle);
  isProcessing = false;
}

}  // namespace game
