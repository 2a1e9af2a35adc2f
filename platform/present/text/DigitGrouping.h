#pragma once

#include <string>
#include <string_view>

namespace plat {

// Amounts in a shown text written the way `language` groups its thousands: "50300 coins" reads
// "50.300" in German, Brazilian Portuguese and Spanish (Spanish leaves four digits alone: "5000"),
// "50 300" in French (a no-break space; the game's font has no narrow one), and stays "50300" in
// English, whose texts the game shows as they are written. Only a run of digits that stands on its
// own is an amount: one after a letter (a code, "A1234") or after a decimal point is left alone.
std::string GroupDigits(std::string_view text, std::string_view language);

}  // namespace plat
