/*
 * Sets up user interface elements in an engine and plays input to them, one event per frame. A
 * test builds its tree with Element, takes a target from CentreOf, then presses, scrolls or
 * resizes. Those input helpers each fill in an event and pass it to Push, which also runs the
 * frame. The harness is the only data member, so elements and input state live in its engine.
 */
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/present/ui/UiRect.h"
#include "platform/present/ui/UiSystem.h"
#include "support/SceneHarness.h"

namespace ui_test {

// A scene of controls on the null backend, pressed through window-pixel pointer events.
class ControlScene {
 public:
  ControlScene() { harness.Frames(1); }

  testing_support::SceneHarness harness;

  plat::Engine& engine() { return harness.engine(); }
  plat::UiSystem& ui() { return engine().System<plat::UiSystem>(); }

  plat::GameObject& Element(std::string name, plat::Anchor anchor, plat::Vec2 offset, plat::Vec2 size,
                            plat::GameObject* parent = nullptr) {
    plat::GameObject& object = engine().CreateObject(std::move(name), parent);
    object.AddComponent<plat::UiRect>(anchor, offset, size);
    return object;
  }

  void Resize(int width, int height) {
    plat::InputEvent event;
    event.type = plat::InputEvent::Type::Resized;
    event.width = width;
    event.height = height;
    Push(event);
  }
  plat::Vec2 Window() {
    const plat::Input& input = engine().input();
    return {static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())};
  }
  // The window pixel at the middle of an element as it shows now.
  plat::Vec2 CentreOf(const plat::GameObject& element) {
    // Worked out afresh on each call, so ask again after a Resize or a moved element. An element
    // without a rectangle makes value() throw.
    return ui().PixelRectOf(element, ui().ScreenOf(Window())).value().Centre();
  }

  // `pointer`: the mouse unless a finger is named (1, 2, ...).
  void Down(plat::Vec2 at, int pointer = plat::InputEvent::kMouse) { Pointer(plat::InputEvent::Type::PointerDown, at, pointer); }
  void Up(plat::Vec2 at, int pointer = plat::InputEvent::kMouse) { Pointer(plat::InputEvent::Type::PointerUp, at, pointer); }
  void Move(plat::Vec2 at, int pointer = plat::InputEvent::kMouse) { Pointer(plat::InputEvent::Type::PointerMove, at, pointer); }
  void Tap(plat::Vec2 at) {
    // Press and release each run their own frame, so a tap takes two.
    Down(at);
    Up(at);
  }
  void Wheel(plat::Vec2 at, float notches) {
    plat::InputEvent event;
    event.type = plat::InputEvent::Type::Wheel;
    event.position = at;
    event.wheel = notches;
    Push(event);
  }

 private:
  void Pointer(plat::InputEvent::Type type, plat::Vec2 at, int pointer) {
    plat::InputEvent event;
    event.type = type;
    event.position = at;
    event.pointer = pointer;
    Push(event);
  }
  void Push(const plat::InputEvent& event) {
    // Queued before the frame runs; the other way round, the event would wait for the next call.
    engine().input().Push(event);
    harness.Frames(1);
  }
};

}  // namespace ui_test
