#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/engine/Input.h"
#include "platform/engine/Vec.h"
#include "platform/present/Canvas.h"
#include "platform/present/render/Overlay.h"

namespace plat {

// What a recorded session is watched with: a bar along the bottom of the screen, over the
// recording's own screens, with a way back, pause (play again once paused) and the speeds 1x, 2x
// and 4x, the speed playing lit, and a line over it that fills as the recording goes. Pressed with
// a finger or the mouse, or with keys: space or pause pauses, the slot keys 1, 2 and 4 choose the
// speed, back goes back.
//
// Its clock says how far into the recording the shown frame has come: the real time watched,
// times the speed, standing still while paused. The runner plays the recorded frames up to it.
class PlaybackBar : public Overlay {
 public:
  enum class Control { Back, Pause, Speed1, Speed2, Speed4 };
  static constexpr std::array kSpeeds{1, 2, 4};

  // The pictures it is drawn with (baked paths): a round face, its grey "not playing" face, and
  // the icons of the way back, of pause and of play.
  struct Look {
    std::string face, faceOff, back, pause, play;
  };

  // `speed`: to start at (1 for any other); `startSeconds`: the recording's real time to start from.
  PlaybackBar(Look look, int speed, double startSeconds);

  // The screen it is laid out on, in the pixels that events come in and drawing goes in.
  Vec2 screen{1280.0f, 720.0f};

  // A shown frame, `realSeconds` after the last: the recording's real time it should reach.
  void Advance(double realSeconds);
  // Whether the recording, at `recordedSeconds` of its real time, has a frame to play before this
  // shown frame is drawn (a tenth of a millisecond is none: sums of steps round).
  bool Due(double recordedSeconds) const { return recordedSeconds + 1e-4 < clock_; }
  // An event from the device (positions in the screen's pixels): true when the bar took it. A
  // press is taken where it lands on a control, when it is let go there.
  bool Hear(const InputEvent& event);
  // How much of the run has been shown, 0 to 1.
  void SetProgress(double share) { progress_ = share; }

  int Speed() const { return speed_; }
  bool Paused() const { return paused_; }
  bool Leaving() const { return leaving_; }
  // Where a control stands on a screen of `screen` drawing pixels.
  static Rect Place(Control control, Vec2 screen);

  void DrawOverlay(Canvas& canvas) override;

 private:
  void Use(Control control);
  std::optional<Control> ControlAt(Vec2 at) const;

  Look look_;
  int speed_;
  bool paused_ = false;
  bool leaving_ = false;
  double clock_;
  double progress_ = 0.0;
  std::optional<Control> pressed_;
};

}  // namespace plat
