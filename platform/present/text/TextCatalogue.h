#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Signal.h"
#include "platform/present/text/CompiledCatalogue.h"

namespace plat {

// The language the player reads: the texts of the game (in English, as the code and the tests
// know them) and what each is in that language. Labels look their text up at every draw, so a
// switch shows on every screen at once. A text the table lacks (not yet translated, a number, a
// name) is shown as it is: English is the fallback.
class TextCatalogue : public EngineSystem {
 public:
  static constexpr const char* kEnglish = "en";

  // Shows `language` from now on, with its table (empty for English).
  void Use(std::string language, TextTable table);

  const std::string& Language() const { return language_; }
  std::string_view Translate(std::string_view english) const;

  // Raised at every switch, so layout that measured its texts can measure them again.
  std::uint64_t Generation() const { return generation_; }
  const Signal& Changed() const { return changed_; }

 private:
  std::string language_ = kEnglish;
  TextTable table_;
  std::uint64_t generation_ = 0;
  Signal changed_;
};

}  // namespace plat
