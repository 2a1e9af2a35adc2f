/*
 * Turns key and pointer events into playback state (speed, pause, leaving) and draws that state as
 * a row of controls. Hear finds the control meant, by key or by position, and passes it to Use,
 * which changes the state; Advance then moves the clock by it. Place gives the rectangles for both
 * hit testing and drawing, so a control reacts exactly where it is shown, as long as `screen` is
 * current before either runs.
 */
#include "platform/present/render/PlaybackBar.h"

#include <algorithm>
#include <string>
#include <utility>

namespace plat {
namespace {

using Control = PlaybackBar::Control;

// Place counts positions in this order: Back has to stay first, and the other four stand in the
// middle row as listed.
constexpr std::array kControls{Control::Back, Control::Pause, Control::Speed1, Control::Speed2, Control::Speed4};
constexpr Color kBar{0.08f, 0.11f, 0.2f, 0.72f};
constexpr Color kTrack{1.0f, 1.0f, 1.0f, 0.25f};
constexpr Color kFilled{0.44f, 0.86f, 1.0f, 1.0f};
constexpr Color kLit{1.0f, 0.82f, 0.3f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kInk{0.169f, 0.176f, 0.259f, 1.0f};

// The bar's height: a thumb's width on a phone held across; never less than 52 drawing pixels, so
// that each control is 44 at least.
float BarHeight(Vec2 screen) { return std::max(52.0f, screen.y * 0.12f); }

// 0 marks a control that is not a speed. As speed_ is only ever 1, 2 or 4, Back and Pause never
// compare equal to it.
int SpeedOf(Control control) {
  switch (control) {
    case Control::Speed1: return 1;
    case Control::Speed2: return 2;
    case Control::Speed4: return 4;
    default: return 0;
  }
}

std::optional<Control> ControlOfKey(Key key) {
  switch (key) {
    case Key::Space:
    case Key::Pause: return Control::Pause;
    case Key::Slot1: return Control::Speed1;
    case Key::Slot2: return Control::Speed2;
    case Key::Slot4: return Control::Speed4;
    case Key::Back: return Control::Back;
    default: return std::nullopt;
  }
}

}  // namespace

PlaybackBar::PlaybackBar(Look look, int speed, double startSeconds)
    : look_(std::move(look)), speed_(std::find(kSpeeds.begin(), kSpeeds.end(), speed) != kSpeeds.end() ? speed : 1), clock_(startSeconds) {}

void PlaybackBar::Advance(double realSeconds) {
  // Speed applies only to time added from now on, so changing it never makes the clock jump: 0.5 s
  // at 4x adds 2 s.
  if (!paused_) clock_ += realSeconds * speed_;
}

// Back at the left; pause and the speeds in the middle, each a square the bar's height.
Rect PlaybackBar::Place(Control control, Vec2 screen) {
  const float bar = BarHeight(screen);
  const float size = bar * 0.86f;
  const float top = screen.y - bar + (bar - size) * 0.5f;
  if (control == Control::Back) return {size * 0.3f, top, size, size};
  // Leaving out Back, Pause is 0 and Speed4 is 3. On 1280x720 the bar is 86.4 high, a control
  // about 74.3 and the row about 352.9 wide, so Pause starts at x 463.5 and Speed1 about 92.9
  // further right.
  const auto index = static_cast<float>(std::find(kControls.begin(), kControls.end(), control) - kControls.begin()) - 1.0f;
  const float gap = size * 0.25f;
  const float row = 4.0f * size + 3.0f * gap;
  return {(screen.x - row) * 0.5f + index * (size + gap), top, size, size};
}

std::optional<Control> PlaybackBar::ControlAt(Vec2 at) const {
  for (const Control control : kControls) {
    if (Place(control, screen).Contains(at)) return control;
  }
  return std::nullopt;
}

bool PlaybackBar::Hear(const InputEvent& event) {
  using Type = InputEvent::Type;
  if (event.type == Type::KeyDown) {
    const auto control = ControlOfKey(event.key);
    if (control) Use(*control);
    return control.has_value();
  }
  if (event.type == Type::PointerDown) {
    // A press that misses every control clears pressed_, so its release is not taken either.
    pressed_ = ControlAt(event.position);
    return pressed_.has_value();
  }
  if (event.type == Type::PointerUp && pressed_) {
    const auto released = ControlAt(event.position);
    // pressed_ holds a value here, so equality means released does too. Letting go elsewhere does
    // nothing, yet the release is still taken because its press was.
    if (released == pressed_) Use(*released);
    pressed_.reset();
    return true;
  }
  return false;
}

void PlaybackBar::Use(Control control) {
  if (control == Control::Back) {
    leaving_ = true;
  } else if (control == Control::Pause) {
    paused_ = !paused_;
  } else {
    speed_ = SpeedOf(control);
    // Choosing a speed also resumes, even when it is the speed already set.
    paused_ = false;
  }
}

void PlaybackBar::DrawOverlay(Canvas& canvas) {
  const float bar = BarHeight(screen);
  canvas.FillRect({0.0f, screen.y - bar, screen.x, bar}, kBar);
  const float line = std::max(3.0f, bar * 0.06f);
  canvas.FillRect({0.0f, screen.y - bar - line, screen.x, line}, kTrack);
  // SetProgress stores its share unchecked; the clamp keeps the fill within the track.
  canvas.FillRect({0.0f, screen.y - bar - line, screen.x * static_cast<float>(std::clamp(progress_, 0.0, 1.0)), line}, kFilled);
  for (const Control control : kControls) {
    const Rect place = Place(control, screen);
    // While paused no speed is lit, so all three get the grey face.
    const bool lit = SpeedOf(control) == speed_ && !paused_;
    const bool down = pressed_ == control;
    ImageDraw face{.picture = look_.face, .dest = place};
    if (down) face.tint = {0.8f, 0.8f, 0.8f, 1.0f};
    if (!lit && SpeedOf(control) != 0) face.picture = look_.faceOff;
    canvas.DrawImage(face);
    const float inset = place.w * 0.26f;
    // The icon gets 48% of the control's width, set slightly above the middle: 0.9 of the inset
    // above it, 1.1 below.
    const Rect inner{place.x + inset, place.y + inset * 0.9f, place.w - 2.0f * inset, place.h - 2.0f * inset};
    if (control == Control::Back) {
      canvas.DrawImage({.picture = look_.back, .dest = inner});
    } else if (control == Control::Pause) {
      canvas.DrawImage({.picture = paused_ ? look_.play : look_.pause, .dest = inner});
    } else {
      const std::string caption = std::to_string(SpeedOf(control)) + "x";
      TextDraw text;
      text.text = caption;
      text.position = {place.Centre().x, place.y + place.h * 0.24f};
      text.size = place.h * 0.4f;
      text.color = lit ? kLit : kWhite;
      text.align = TextAlign::Centre;
      text.bold = true;
      text.outline = TextDraw::Outline{kInk, std::max(2.0f, place.h * 0.05f)};
      canvas.DrawText(text);
    }
  }
}

}  // namespace plat
