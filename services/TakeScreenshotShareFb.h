#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace game {

// The share control's behaviour: a picture of the screen as the player sees it goes into the
// private storage folder as a PNG and is offered, with a share text, to the phone's share chooser.
// A press while a share is being prepared is ignored, so a double tap gives one picture and one
// chooser. Desktop and headless runs have no chooser: the device's share sheet there only records
// the offer (and a desktop window run writes its path to the log), while the picture is still saved.
class TakeScreenshotShareFb : public plat::Component {
 public:
  static constexpr std::string_view kChooserTitle = "Share with #Driftscale and get Coins!";
  static constexpr double kFileWait = 1.0;  // game seconds for the picture to be written

  std::string subject;       // set in the scene; the share does not use it
  std::string ShareMessage;  // set in the scene: the text that goes with the picture
  std::string url;           // set in the scene; the share does not use it
  bool isProcessing = false;
  std::string ScreenshotName = "screenshot.png";

  TakeScreenshotShareFb();

  void Share();
  plat::Routine ShareScreenshot();
};

}  // namespace game
