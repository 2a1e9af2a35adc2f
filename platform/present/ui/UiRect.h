#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"
#include "platform/present/ui/Anchor.h"

namespace plat {

// Makes its object a user-interface element: where it sits on the reference canvas. All sizes are
// reference units (see UiScreen for how they meet the screen), y downward.
//
// The element's rectangle: the anchor picks a point (or a spread) of the parent element's
// rectangle, or of the screen for a top element; `size` is added to the spread (a point anchor has
// none, so size is the size); the element's `pivot` (shares of its own size) lands on the anchor
// point moved by `offset`. The pivot is also the point the element scales and turns about.
//
// The object's transform scale scales the element and its children (the pressed look and the
// animations use it); its transform rotation turns the element's own whole or radial picture
// (the spin wheel's arrow), not its texts, children or press area; its transform position is
// not used. Elements are drawn parent first, then
// children in sibling order; `order` moves an element before (lower) or after (higher) its
// siblings, or among the top elements. Inactive objects are neither drawn nor pressed.
class UiRect : public Component {
 public:
  UiRect() = default;
  // The pivot defaults to the anchor's own point: a top-right element is placed by its top-right
  // corner, a centred one by its centre, a stretched one by its middle.
  UiRect(Anchor anchorAt, Vec2 offsetBy, Vec2 sizeOf)
      : anchor(anchorAt), offset(offsetBy), size(sizeOf),
        pivot((anchorAt.min + anchorAt.max) * 0.5f) {}

  Anchor anchor{};
  Vec2 offset{};
  Vec2 size{100.0f, 100.0f};
  Vec2 pivot{0.5f, 0.5f};
  int order = 0;
  // Top elements only: false lays the element out over the whole screen, notches included
  // (full-screen fades and backgrounds).
  bool inSafeArea = true;
  // Its children show, and take presses, only inside its rectangle (a list that scrolls).
  bool clipChildren = false;
  // On a small touch screen (UiScreen::TouchScreen) it takes this offset and size instead, where
  // set: a control drawn too small for a thumb, or standing too close to the next one.
  struct TouchPlace {
    Vec2 offset;
    Vec2 size;
  };
  std::optional<TouchPlace> onTouchScreen;

  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace plat
