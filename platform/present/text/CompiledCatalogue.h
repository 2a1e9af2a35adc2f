#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "platform/present/render/StringHash.h"

namespace plat {

// English text -> the text in one language.
using TextTable = std::unordered_map<std::string, std::string, StringHash, std::equal_to<>>;

// Reads a catalogue compiled by GNU gettext's msgfmt (a .mo file, either byte order): each
// translated English text with its translation. The header entry (the empty text) and texts with
// a context or a plural are left out: the game has none. Nothing when the bytes are no such
// file or a string lies outside them.
std::optional<TextTable> ReadCompiledCatalogue(std::span<const std::byte> bytes);

}  // namespace plat
