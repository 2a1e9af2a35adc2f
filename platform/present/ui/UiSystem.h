#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/ObjectRef.h"
#include "platform/present/Canvas.h"
#include "platform/present/render/Overlay.h"
#include "platform/present/ui/PressTarget.h"
#include "platform/present/ui/UiFocus.h"
#include "platform/present/ui/UiPlacement.h"
#include "platform/present/ui/UiScreen.h"

namespace plat {

class Renderer;
class TextInput;
class UiControl;
class UiRect;

// Lays out, draws and presses the user-interface elements (objects with a UiRect) on the
// 1280x720 reference canvas; UiScreen says how that canvas meets the screen.
//
// Drawing: top elements by `order`, then by when they were made; each element before its
// children, children in sibling order (`order` first). Pressing: the topmost element under the
// pointer whose control (Button, TextInput, PressArea) is enabled takes the press, or an element
// whose Image catches presses stops it; either way the event is used up and nothing beneath
// (another control, the game's held-pointer state) sees the press. The release goes to the
// control that took the press, and so do the pointer's moves meanwhile. Each pointer (the mouse,
// every finger) presses on its own: one thumb holds the sea while the other presses a control,
// and a press, move or release of one never reaches what another holds. Keys go to the focus
// (UiFocus): the keyboard's and gamepad's way through the same controls, drawn over the screen or
// panel its control stands in, under whatever shows on top of that (a panel, a fade). The
// mouse wheel turns the topmost control under the pointer that takes it (a ScrollArea). An element
// that clips its children (UiRect::clipChildren) draws them, and lets them take presses, only
// inside itself.
//
// It draws as an overlay of the engine's Renderer, over the world, and joins it by itself once
// both exist. Both are engine systems and go with the engine, the Renderer never drawing again
// once that has begun; so it does not leave the Renderer on its own.
class UiSystem : public EngineSystem, public Overlay {
 public:
  // Elements join when made and leave when removed (UiRect does it).
  void Add(UiRect& rect);
  void Remove(UiRect& rect);

  // Pixels kept clear at each edge of a `window`-sized screen; kept as shares of it, so they
  // follow resizes.
  void SetSafeArea(UiScreen::Insets insets, Vec2 window);
  UiScreen ScreenOf(Vec2 pixels) const;
  // On a small touch screen a control's hit area is at least `pixels` screen pixels each way,
  // whatever it is drawn at (see HitArea), and the layout takes its touch-screen places
  // (UiScreen::finger); 0, the default (a desktop window), presses controls where they show.
  void SetFingerSize(float pixels) { fingerPixels_ = pixels; }
  // Where each shown control can be pressed on `screen`, in its pixels.
  std::vector<HitArea> HitAreasOn(const UiScreen& screen) const;

  // Every shown element, in drawing order, as laid out on `screen`.
  std::vector<UiPlacement> Place(const UiScreen& screen) const;
  // Where `element` shows on `screen`, in its pixels; nothing when it is not shown.
  std::optional<Rect> PixelRectOf(const GameObject& element, const UiScreen& screen) const;

  void DrawOverlay(Canvas& canvas) override;
  void Draw(Engine& engine) override;
  bool HandleInput(Engine& engine, const InputEvent& event) override;

  // Controls show the keys that press them (a window, played with a keyboard or a pad); not on a
  // touch screen. The runner says which before the first scene is built.
  bool keyCaps = false;

  UiFocus& KeyFocus() { return keyFocus_; }
  const UiFocus& KeyFocus() const { return keyFocus_; }

  // Text entry: the focused field takes typed text (UTF-8), loses its last character, or is
  // submitted (the Return key, the pad's A: the entry ends and the field's submit actions run).
  // The device layer feeds these from its text events.
  void Focus(TextInput* input);
  TextInput* FocusedInput() const;
  void TypeText(std::string_view typed);
  void EraseText();
  void SubmitText();

 private:
  struct Held {
    ObjectRef object;
    UiControl* control = nullptr;
  };

  bool PointerDown(int pointer, Vec2 at, const UiScreen& screen);
  bool PointerUp(int pointer, Vec2 at, const UiScreen& screen);
  void PointerMove(int pointer, Vec2 at);
  bool Wheel(Vec2 at, float notches, const UiScreen& screen);
  void Release(const Held& held, Vec2 at, const UiScreen& screen);
  void JoinRenderer(Engine& engine);

  Renderer* renderer_ = nullptr;
  UiFocus keyFocus_;
  double realTime_ = 0.0;
  std::vector<UiRect*> rects_;
  UiScreen::Insets safeShares_{};
  float fingerPixels_ = 0.0f;
  std::map<int, Held> held_;  // by pointer: the control that took its press
  ObjectRef focusedObject_;
  TextInput* focused_ = nullptr;
  bool keyboardShown_ = false;
};

}  // namespace plat
