#pragma once

namespace plat {

// Marks a text a player reads for the catalogues (scripts/i18n-update finds every Tr("...") in the
// sources) and gives it back unchanged: the game keeps its texts in English, and a Label draws
// the player's language for them. Placeholders are written "{name}" (see Phrase.h).
constexpr const char* Tr(const char* english) { return english; }

}  // namespace plat
