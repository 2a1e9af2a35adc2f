#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/present/ui/UiControl.h"

namespace plat {

// A text field: a press gives it the focus, and while it has it the typed text goes into it
// (UiSystem::TypeText, fed by the device's text events). It shows its text, or the placeholder
// while empty and unfocused, in the Label of its element or the first one among its children,
// with a caret while focused. SetText fills it directly (tests, bots, a remembered value). Return
// (or the pad's A) while typing ends the entry and runs its submit actions, as its form's button
// would.
class TextInput : public UiControl {
 public:
  const std::string& Text() const { return text_; }
  // Keeps at most `maxLength` characters of `text`.
  void SetText(std::string_view text);
  // Adds what fits of `typed` (UTF-8) at the end.
  void Type(std::string_view typed);
  // Takes away the last character.
  void Erase();
  bool Focused() const { return focused_; }
  // Runs `action` each time the entry is submitted.
  void OnSubmit(std::function<void()> action) { submits_.push_back(std::move(action)); }

  std::size_t maxLength = 0;  // characters; 0 is no limit
  std::string placeholder;

  void OnStart() override { Refresh(); }
  bool PointerDown(UiSystem& ui, Vec2 at) override;

 private:
  friend class UiSystem;
  void SetFocused(bool focused);
  void Refresh();

  void Submit();

  std::vector<std::function<void()>> submits_;
  std::string text_;
  bool focused_ = false;
};

}  // namespace plat
