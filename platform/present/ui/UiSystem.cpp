/*
 * Connects the registered interface elements to the renderer and to the engine's input. Placements
 * aren't stored: drawing, hit tests and input events each lay the elements out anew, so they work
 * on the current state of the tree. What lasts between events is which control each pointer holds,
 * which text field has the entry, and the key focus. A press is claimed on pointer down, followed
 * through moves and ended on release, even if the pointer has left the control by then. Draw runs
 * the per-frame upkeep and notes the time that DrawOverlay later uses to draw the focus.
 */
#include "platform/present/ui/UiSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/present/render/Renderer.h"
#include "platform/present/ui/PressTarget.h"
#include "platform/present/ui/TextEntry.h"
#include "platform/present/ui/TextInput.h"
#include "platform/present/ui/UiControl.h"
#include "platform/present/ui/UiGraphic.h"
#include "platform/present/ui/UiLayout.h"
#include "platform/present/ui/UiRect.h"

namespace plat {
namespace {

bool SameRect(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// The result points into `placed`, so it is valid only as long as that vector is. Null means the
// object wasn't placed, for instance because it is hidden.
const UiPlacement* Find(const std::vector<UiPlacement>& placed, const GameObject& object) {
  const auto found = std::find_if(placed.begin(), placed.end(),
                                  [&object](const UiPlacement& p) { return p.object == &object; });
  return found == placed.end() ? nullptr : &*found;
}

const GameObject* RootOf(const GameObject* object) {
  while (object != nullptr && object->Parent() != nullptr) object = object->Parent();
  return object;
}

// The focus is drawn once its control's top element (the screen or panel it stands in) is drawn
// whole, before the top elements drawn after it: a panel or a fade shown over it covers it.
std::size_t FocusDrawnAfter(const std::vector<UiPlacement>& placed, const GameObject* focused) {
  const GameObject* root = RootOf(focused);
  // One past the last index: if nothing is focused, or nothing under its root was placed, the
  // drawing loop never meets this value and draws no focus.
  std::size_t after = placed.size();
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (root != nullptr && RootOf(placed[i].object) == root) after = i;
  }
  return after;
}

}  // namespace

// Keeps a bare pointer, so the rect must be taken out with Remove before it is destroyed.
void UiSystem::Add(UiRect& rect) {
  rects_.push_back(&rect);
  JoinRenderer(rect.engine());
}

void UiSystem::Remove(UiRect& rect) { std::erase(rects_, &rect); }

void UiSystem::SetSafeArea(UiScreen::Insets insets, Vec2 window) {
  // An empty window would divide by zero; the shares set earlier stay in force.
  if (window.x <= 0.0f || window.y <= 0.0f) return;
  // Stored as shares of the window so that they fit an output of another size: 60 of 2400 pixels
  // is 0.025, which ScreenOf turns into 30 on a 1200 pixel wide canvas.
  safeShares_ = {insets.left / window.x, insets.top / window.y, insets.right / window.x, insets.bottom / window.y};
}

UiScreen UiSystem::ScreenOf(Vec2 pixels) const {
  return {pixels,
          {safeShares_.left * pixels.x, safeShares_.top * pixels.y, safeShares_.right * pixels.x, safeShares_.bottom * pixels.y},
          fingerPixels_};
}

std::vector<UiPlacement> UiSystem::Place(const UiScreen& screen) const { return UiLayout::Place(rects_, screen); }

std::vector<HitArea> UiSystem::HitAreasOn(const UiScreen& screen) const {
  const auto placed = Place(screen);
  // The hit areas are worked out in reference units, finger width included, and only then turned
  // into pixels.
  auto hits = HitAreas(placed, screen.FingerUnits());
  for (HitArea& hit : hits) {
    hit.area = screen.ToPixels(hit.area);
    hit.placed = nullptr;  // the placements end here
  }
  return hits;
}

std::optional<Rect> UiSystem::PixelRectOf(const GameObject& element, const UiScreen& screen) const {
  const auto placed = Place(screen);
  if (const UiPlacement* found = Find(placed, element)) return screen.ToPixels(found->area);
  return std::nullopt;
}

void UiSystem::DrawOverlay(Canvas& canvas) {
  const UiScreen screen = ScreenOf(canvas.OutputSize());
  const float pixelsPerUnit = screen.Scale();
  const auto placements = Place(screen);
  const std::size_t focusAfter = FocusDrawnAfter(placements, keyFocus_.Shown() ? keyFocus_.Focused() : nullptr);
  std::optional<Rect> clip;
  for (std::size_t i = 0; i < placements.size(); ++i) {
    const UiPlacement& placed = placements[i];
    // The canvas is told only when the clip changes. The first test settles that both or neither
    // are set, so reading `*placed.clip` in the second is valid.
    if (placed.clip.has_value() != clip.has_value() || (clip && !SameRect(*clip, *placed.clip))) {
      clip = placed.clip;
      canvas.SetClip(clip ? std::optional<Rect>(screen.ToPixels(*clip)) : std::nullopt);
    }
    for (const auto& component : placed.object->Components()) {
      auto* graphic = dynamic_cast<UiGraphic*>(component.get());
      if (graphic && graphic->Enabled()) graphic->Draw(canvas, placed, pixelsPerUnit);
    }
    if (i != focusAfter) continue;
    if (clip) canvas.SetClip(std::nullopt);
    // Forgetting the clip makes the next clipped element set it again; otherwise one with the same
    // rectangle would look unchanged and be drawn unclipped.
    clip.reset();
    keyFocus_.Draw(canvas, placements, pixelsPerUnit, realTime_);
  }
  // Leaves the canvas unclipped for whatever is drawn on it next.
  if (clip) canvas.SetClip(std::nullopt);
}

void UiSystem::Draw(Engine& engine) {
  realTime_ = engine.time().realTime;
  JoinRenderer(engine);
  if (keyFocus_.Shown()) {
    const Input& input = engine.input();
    keyFocus_.Follow(Place(ScreenOf({static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())})));
  }
}

void UiSystem::JoinRenderer(Engine& engine) {
  // Tried again from Add and Draw until a renderer is found; after that this return keeps the
  // overlay from being added twice.
  if (renderer_) return;
  renderer_ = engine.FindSystem<Renderer>();
  if (renderer_) renderer_->AddOverlay(*this, 0);
}

bool UiSystem::HandleInput(Engine& engine, const InputEvent& event) {
  const Input& input = engine.input();
  const UiScreen screen = ScreenOf({static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())});
  switch (event.type) {
    case InputEvent::Type::PointerDown:
      keyFocus_.PointerUsed();
      return PointerDown(event.pointer, screen.ToReference(event.position), screen);
    case InputEvent::Type::PointerUp: return PointerUp(event.pointer, screen.ToReference(event.position), screen);
    case InputEvent::Type::KeyDown:
      // While a text field has the entry, Confirm submits it and doesn't reach the key focus,
      // which would press the focused control instead.
      if (event.key == Key::Confirm && FocusedInput() != nullptr) {
        SubmitText();
        return true;
      }
      return keyFocus_.HandleKey(*this, Place(screen), event);
    case InputEvent::Type::KeyUp: return keyFocus_.HandleKey(*this, Place(screen), event);
    case InputEvent::Type::PointerMove:
      // The move still reaches the game's pointer state; the control holding the press hears it too.
      PointerMove(event.pointer, screen.ToReference(event.position));
      return false;
    case InputEvent::Type::Wheel: return Wheel(screen.ToReference(event.position), event.wheel, screen);
    case InputEvent::Type::TextTyped: TypeText(event.text); return true;
    case InputEvent::Type::TextErased: EraseText(); return true;
    case InputEvent::Type::TextSubmitted: SubmitText(); return true;
    default: return false;
  }
}

bool UiSystem::PointerDown(int pointer, Vec2 at, const UiScreen& screen) {
  // A press whose release never came (a lost touch) ends before the same pointer's next one begins.
  PointerUp(pointer, at, screen);
  const auto placed = Place(screen);
  const PressTarget target = PressTargetAt(placed, at, screen.FingerUnits());
  // A press anywhere but on the focused field ends its entry.
  if (!target.control || target.control != FocusedInput()) Focus(nullptr);
  // The pointer is held only if the control accepts the press; otherwise its later moves and
  // release go to no control.
  if (target.control && target.control->PointerDown(*this, at)) held_[pointer] = {target.placed->object, target.control};
  // A placement without a control, or with one that refused, still uses up the press, so it
  // doesn't go on to the game.
  return target.placed != nullptr;
}

void UiSystem::PointerMove(int pointer, Vec2 at) {
  const auto held = held_.find(pointer);
  // The control is a bare pointer, so it is used only while the reference to its object still
  // resolves.
  if (held != held_.end() && held->second.object) held->second.control->PointerMove(*this, at);
}

bool UiSystem::Wheel(Vec2 at, float notches, const UiScreen& screen) { return TurnWheelAt(Place(screen), at, notches); }

bool UiSystem::PointerUp(int pointer, Vec2 at, const UiScreen& screen) {
  const auto held = held_.find(pointer);
  if (held == held_.end()) return false;
  // Copied because the erase invalidates the iterator. The entry is gone before the control hears
  // the release, so anything the control sets off finds the pointer free.
  const Held released = held->second;
  held_.erase(held);
  Release(released, at, screen);
  return true;
}

void UiSystem::Release(const Held& held, Vec2 at, const UiScreen& screen) {
  const GameObject* object = held.object.Get();
  if (!object) return;
  // The release is told even when the element was hidden meanwhile: a held press area must hear
  // that the finger left.
  const auto placed = Place(screen);
  const UiPlacement* where = Find(placed, *object);
  // A hidden element has no placement, so its control is told the release was not over it.
  held.control->PointerUp(*this, at, where && OverControl(placed, *where, at, screen.FingerUnits()));
}

void UiSystem::Focus(TextInput* input) {
  TextInput* previous = FocusedInput();
  if (previous != input) {
    if (previous) previous->SetFocused(false);
    focused_ = input;
    focusedObject_ = input ? ObjectRef(&input->gameObject()) : ObjectRef();
    if (input) input->SetFocused(true);
  }
  // Checked apart from the change of field: when the focused field has been hidden or removed,
  // `previous` is already null, and Focus(nullptr) must still put the keyboard away.
  if (keyboardShown_ != (input != nullptr)) {
    keyboardShown_ = input != nullptr;
    ShowTextKeyboard(keyboardShown_);
  }
}

TextInput* UiSystem::FocusedInput() const {
  const GameObject* object = focusedObject_.Get();
  // The stored pointer is handed out only while its object exists and is active, so a hidden field
  // gets no typed text.
  return object && object->ActiveInHierarchy() ? focused_ : nullptr;
}

void UiSystem::TypeText(std::string_view typed) {
  if (TextInput* input = FocusedInput()) input->Type(typed);
}

void UiSystem::EraseText() {
  if (TextInput* input = FocusedInput()) input->Erase();
}

void UiSystem::SubmitText() {
  TextInput* input = FocusedInput();
  if (input == nullptr) return;
  // The entry ends before Submit runs, so if submitting moves the focus to another field, that
  // focus stays.
  Focus(nullptr);
  input->Submit();
}

}  // namespace plat
