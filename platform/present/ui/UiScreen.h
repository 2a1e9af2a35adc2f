#pragma once

#include "platform/engine/Vec.h"
#include "platform/present/Canvas.h"

namespace plat {

// How the 1280x720 reference canvas meets a real screen.
//
// The layout rule: one reference unit is `Scale()` pixels, with Scale() = min(w / 1280, h / 720),
// so the reference canvas always fits the screen whole. The screen is therefore at least 1280 units
// wide and 720 high, and wider (21:9) or taller (4:3) by the spare room. Each element hangs on a
// corner, an edge or the centre of that real screen (its Anchor) rather than of the 1280x720 box,
// so the spare room opens up between elements instead of pushing them off the screen: an element
// that lies inside the reference canvas lies inside every screen, at the same distance from the
// corner or edge it hangs on. Top elements hang in the safe area (the screen less the pixels kept
// clear for notches and rounded corners) unless they ask for the full screen.
struct UiScreen {
  static constexpr float kReferenceWidth = 1280.0f;
  static constexpr float kReferenceHeight = 720.0f;

  // Pixels kept clear at each edge of the screen.
  struct Insets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
  };

  Vec2 pixels{kReferenceWidth, kReferenceHeight};
  Insets safe{};
  // A finger's width in pixels on a small touch screen, where every control takes presses over at
  // least that much and lays itself out as it asks to on one (UiRect::onTouchScreen); 0 elsewhere.
  float finger = 0.0f;

  // Pixels per reference unit.
  float Scale() const;
  // The whole screen and the safe area, in reference units.
  Rect Full() const;
  Rect Safe() const;
  bool TouchScreen() const { return finger > 0.0f; }
  // A finger's width in reference units.
  float FingerUnits() const { return finger / Scale(); }
  Vec2 ToReference(Vec2 pixel) const;
  Vec2 ToPixels(Vec2 reference) const;
  Rect ToPixels(const Rect& reference) const;
};

}  // namespace plat
