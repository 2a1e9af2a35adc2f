#include "platform/present/ui/UiFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/PressTarget.h"
#include "platform/present/ui/UiControl.h"

namespace plat {
namespace {

constexpr float kCrossWeight = 2.0f;     // a step aside counts this much more than a step ahead
constexpr double kPulsePerSecond = 1.4;  // the frame breathes this often
constexpr std::size_t kRemembered = 8;   // controls behind panels, enough for panels over panels

bool IsWay(Key key) { return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right; }

// The part of `from`->`to` along `way`, and across it.
std::pair<float, float> AheadAndAside(Vec2 from, Vec2 to, Key way) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  switch (way) {
    // y grows downward, so a step up has a negative dy and is turned positive here.
    case Key::Up: return {-dy, std::fabs(dx)};
    case Key::Down: return {dy, std::fabs(dx)};
    case Key::Left: return {-dx, std::fabs(dy)};
    default: return {dx, std::fabs(dy)};
  }
}

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

std::vector<UiFocus::Candidate> UiFocus::Candidates(const std::vector<UiPlacement>& placed, bool shortcuts, Key key) const {
  std::vector<Candidate> found;
  for (const UiPlacement& each : placed) {
    UiControl* control = EnabledControlOf(*each.object);
    if (!control) continue;
    const bool held = each.object == focused_.Get() ||
                      std::any_of(behind_.begin(), behind_.end(), [&each](const ObjectRef& r) { return r.Get() == each.object; });
    if (shortcuts) {
      const auto* button = dynamic_cast<const Button*>(control);
      if (!button || button->shortcut != key || !button->Pressable()) continue;
    } else if (!(held ? control->HoldsFocus() : control->TakesFocus())) {
      continue;
    }
    // Only what a press on its middle would reach: nothing on top of it.
    if (PressTargetAt(placed, each.area.Centre()).control == control) found.push_back({&each, control});
  }
  return found;
}

bool UiFocus::HandleKey(UiSystem& ui, const std::vector<UiPlacement>& placed, const InputEvent& event) {
  if (event.type == InputEvent::Type::KeyUp) return PressUp(ui, placed, event.key);
  if (event.type != InputEvent::Type::KeyDown) return false;
  if (const auto keyed = Candidates(placed, true, event.key); !keyed.empty()) {
    return PressDown(ui, keyed.back(), event.key);  // the topmost
  }
  if (!IsWay(event.key) && event.key != Key::Confirm) return false;
  const auto candidates = Candidates(placed, false, event.key);
  if (candidates.empty()) return false;  // nothing to steer: the keys are the game's
  Settle(placed, candidates);
  if (!shown_) {  // the first key only shows where the focus stands
    shown_ = true;
    return true;
  }
  const auto focused = std::find_if(candidates.begin(), candidates.end(),
                                    [this](const Candidate& c) { return c.placed->object == focused_.Get(); });
  if (event.key != Key::Confirm) {
    if (!focused->control->FocusWay(event.key)) Move(candidates, event.key);
    return true;
  }
  return PressDown(ui, *focused, event.key);
}

void UiFocus::FocusOn(const Candidate& candidate) {
  focused_ = ObjectRef(candidate.placed->object);
  standing_ = candidate.placed->area.Centre();
}

void UiFocus::Settle(const std::vector<UiPlacement>& placed, const std::vector<Candidate>& candidates) {
  const auto standing = [&candidates](const GameObject* object) {
    const auto found = std::find_if(candidates.begin(), candidates.end(),
                                    [object](const Candidate& c) { return object && c.placed->object == object; });
    return found != candidates.end() ? &*found : nullptr;
  };
  if (const Candidate* here = standing(focused_.Get())) {
    FocusOn(*here);
    return;
  }
  for (auto back = behind_.rbegin(); back != behind_.rend(); ++back) {
    if (const Candidate* again = standing(back->Get())) {  // the panel that took the focus has gone
      behind_.erase(std::prev(back.base()), behind_.end());
      FocusOn(*again);
      return;
    }
  }
  // Still shown but covered: a panel opened over it and takes the focus to the control nearest its
  // middle. Hidden: the control nearest where it stood takes its place (what its panel offers next,
  // or the panel that opened in its stead). Gone with its scene: the new scene's focus starts near
  // its middle.
  const bool hidden = focused_ && standing_.has_value() && FocusedIn(placed) == nullptr;
  const Vec2 at = hidden ? standing_.value() : Middle(candidates);
  if (focused_) {
    behind_.push_back(focused_);
    if (behind_.size() > kRemembered) behind_.erase(behind_.begin());
  }
  const auto nearest = std::min_element(candidates.begin(), candidates.end(), [at](const Candidate& a, const Candidate& b) {
    return Distance(a.placed->area.Centre(), at) < Distance(b.placed->area.Centre(), at);
  });
  FocusOn(*nearest);
}

// The middle of what can be pressed.
Vec2 UiFocus::Middle(const std::vector<Candidate>& candidates) {
  float left = std::numeric_limits<float>::max();
  float top = left;
  float right = std::numeric_limits<float>::lowest();
  float bottom = right;
  for (const Candidate& c : candidates) {
    left = std::min(left, c.placed->area.x);
    top = std::min(top, c.placed->area.y);
    right = std::max(right, c.placed->area.x + c.placed->area.w);
    bottom = std::max(bottom, c.placed->area.y + c.placed->area.h);
  }
  return {(left + right) * 0.5f, (top + bottom) * 0.5f};
}

void UiFocus::Move(const std::vector<Candidate>& candidates, Key way) {
  const auto from = std::find_if(candidates.begin(), candidates.end(),
                                 [this](const Candidate& c) { return c.placed->object == focused_.Get(); });
  const Vec2 here = from->placed->area.Centre();
  const Candidate* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Candidate& c : candidates) {
    const auto [ahead, aside] = AheadAndAside(here, c.placed->area.Centre(), way);
    if (ahead <= 1.0f) continue;
    const float score = ahead + kCrossWeight * aside;
    if (score < bestScore) {
      bestScore = score;
      best = &c;
    }
  }
  if (best == nullptr) return;
  FocusOn(*best);
  // What can be reached now is behind nothing.
  std::erase_if(behind_, [&candidates](const ObjectRef& r) {
    return !r || std::any_of(candidates.begin(), candidates.end(), [&r](const Candidate& c) { return c.placed->object == r.Get(); });
  });
}

bool UiFocus::PressDown(UiSystem& ui, const Candidate& candidate, Key key) {
  // Further key downs, repeats of the held key included, count as used but do not reach a control
  // until the release.
  if (pressed_.control) return true;  // one key's press at a time
  // A control that returns false wants no release, so nothing is stored and its key up is not used
  // here.
  if (candidate.control->PointerDown(ui, candidate.placed->area.Centre())) {
    pressed_ = {ObjectRef(candidate.placed->object), candidate.control, key};
  }
  return true;
}

bool UiFocus::PressUp(UiSystem& ui, const std::vector<UiPlacement>& placed, Key key) {
  if (!pressed_.control || pressed_.key != key) return false;
  // Cleared before PointerUp runs, so whatever the control does in response finds no press held.
  const Pressed released = std::exchange(pressed_, {});
  const GameObject* object = released.object.Get();
  // The raw control pointer is used only while the reference still yields its object; otherwise
  // the press ends without a call.
  if (!object) return true;
  const auto where = std::find_if(placed.begin(), placed.end(), [object](const UiPlacement& p) { return p.object == object; });
  // An object that is no longer placed still gets its release, but as one outside it.
  const Vec2 at = where != placed.end() ? where->area.Centre() : Vec2{};
  released.control->PointerUp(ui, at, where != placed.end());
  return true;
}

void UiFocus::Follow(const std::vector<UiPlacement>& placed) {
  if (!shown_) return;
  const auto candidates = Candidates(placed, false, Key::Other);
  if (!candidates.empty()) Settle(placed, candidates);
}

const UiPlacement* UiFocus::FocusedIn(const std::vector<UiPlacement>& placed) const {
  const GameObject* object = focused_.Get();
  const auto found = std::find_if(placed.begin(), placed.end(), [object](const UiPlacement& p) { return p.object == object; });
  return object != nullptr && found != placed.end() ? &*found : nullptr;
}

void UiFocus::Draw(Canvas& canvas, const std::vector<UiPlacement>& placed, float pixelsPerUnit, double realTime) const {
  const UiPlacement* focused = shown_ ? FocusedIn(placed) : nullptr;
  if (!focused) return;
  UiControl* control = EnabledControlOf(*focused->object);
  if (control == nullptr || PressTargetAt(placed, focused->area.Centre()).control != control) return;  // a panel or a fade on top
  const float breath = 0.5f + 0.5f * static_cast<float>(std::sin(realTime * kPulsePerSecond * 2.0 * std::numbers::pi));
  const float grow = (look.margin + look.pulse * breath) * pixelsPerUnit;
  const Rect area = control->FocusArea(focused->area);
  DrawFrame(canvas,
            {area.x * pixelsPerUnit - grow, area.y * pixelsPerUnit - grow, area.w * pixelsPerUnit + 2.0f * grow,
             area.h * pixelsPerUnit + 2.0f * grow},
            look.cornerUnits * pixelsPerUnit);
}

void UiFocus::DrawFrame(Canvas& canvas, Rect around, float cornerPixels) const {
  const Vec2 size = look.picture.empty() ? Vec2{} : canvas.PictureSize(look.picture);
  if (size.x <= 0.0f || size.y <= 0.0f) {  // no picture: a plain frame
    const float t = std::max(3.0f, cornerPixels * 0.3f);
    for (const Rect& side : {Rect{around.x, around.y, around.w, t}, Rect{around.x, around.y + around.h - t, around.w, t},
                             Rect{around.x, around.y, t, around.h}, Rect{around.x + around.w - t, around.y, t, around.h}}) {
      canvas.FillRect(side, look.tint);
    }
    return;
  }
  // Nine pieces: the corners as drawn, the edges stretched along, the middle left empty.
  const float c = std::min({cornerPixels, around.w * 0.5f, around.h * 0.5f});
  // The corner as a share of the picture: 32 pixels of a 128 pixel wide picture cut it at 0.25 and
  // 0.75.
  const float sx = look.corner / size.x;
  const float sy = look.corner / size.y;
  // Cuts on whole pixels, so the pieces meet without a seam.
  const float xs[] = {std::round(around.x), std::round(around.x + c), std::round(around.x + around.w - c),
                      std::round(around.x + around.w)};
  const float ys[] = {std::round(around.y), std::round(around.y + c), std::round(around.y + around.h - c),
                      std::round(around.y + around.h)};
  const float us[] = {0.0f, sx, 1.0f - sx, 1.0f};
  const float vs[] = {0.0f, sy, 1.0f - sy, 1.0f};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1) continue;
      ImageDraw piece{look.picture, {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
      piece.tint = look.tint;
      piece.source = {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
      canvas.DrawImage(piece);
    }
  }
}

}  // namespace plat
