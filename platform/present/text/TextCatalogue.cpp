/*
 * Swaps language and table together before raising the signal, so listeners already read the new
 * texts; lookups fall back to the English passed in.
 */
#include "platform/present/text/TextCatalogue.h"

namespace plat {

void TextCatalogue::Use(std::string language, TextTable table) {
  language_ = std::move(language);
  table_ = std::move(table);
  ++generation_;
  changed_.Raise();
}

std::string_view TextCatalogue::Translate(std::string_view english) const {
  const auto found = table_.find(english);
  return found == table_.end() || found->second.empty() ? english : std::string_view(found->second);
}

}  // namespace plat
