/*
 * Keeps the typed text of a field as UTF-8 bytes while counting and erasing by whole characters.
 * Each change of text or focus ends in Refresh, which writes the text, caret or placeholder to the
 * label.
 */
#include "platform/present/ui/TextInput.h"

#include "platform/engine/GameObject.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/UiSystem.h"

namespace plat {
namespace {

// In UTF-8 each byte after a character's first has the form 10xxxxxx.
bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u; }

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) if (!ContinuesCharacter(byte)) ++count;
  return count;
}

// The bytes of the first `characters` characters of `text`.
std::size_t BytesOf(std::string_view text, std::size_t characters) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (ContinuesCharacter(text[i])) continue;
    // Stopping at the start of the next character keeps all bytes of the last one: for 1 character
    // of "éa" this returns 2.
    if (seen == characters) return i;
    ++seen;
  }
  return text.size();
}

}  // namespace

void TextInput::SetText(std::string_view text) {
  text_.clear();
  Type(text);
}

void TextInput::Type(std::string_view typed) {
  if (maxLength > 0) {
    const std::size_t present = CharacterCount(text_);
    // The test comes before the subtraction, which is unsigned and would wrap to a huge allowance
    // if the text were already longer than `maxLength`.
    typed = typed.substr(0, present >= maxLength ? 0 : BytesOf(typed, maxLength - present));
  }
  text_ += typed;
  Refresh();
}

void TextInput::Erase() {
  while (!text_.empty() && ContinuesCharacter(text_.back())) text_.pop_back();
  if (!text_.empty()) text_.pop_back();
  Refresh();
}

bool TextInput::PointerDown(UiSystem& ui, Vec2 /*at*/) {
  ui.Focus(this);
  // The press has done its work once the focus is set, so no release is asked for.
  return false;
}

void TextInput::Submit() {
  const auto actions = submits_;  // an action may add more: run the ones there were
  for (const auto& action : actions) action();
}

void TextInput::SetFocused(bool focused) {
  focused_ = focused;
  Refresh();
}

void TextInput::Refresh() {
  Label* label = gameObject().GetComponentInChildren<Label>();
  if (!label) return;
  if (focused_) {
    label->text = text_ + "|";
  } else {
    label->text = text_.empty() ? placeholder : text_;
  }
  label->translate = !focused_ && text_.empty();  // the placeholder is the game's text; what is typed is the player's
}

}  // namespace plat
