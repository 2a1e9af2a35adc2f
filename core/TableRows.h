#pragma once

#include <cstddef>
#include <span>

namespace game {

// Lookups shared by the catalogue's tables (stages, fish, guns, bosses): a row by one of its fields.

// The index of the first row whose `field` equals `key`; rows.size() when none does.
template <class Row, class Field, class Key>
constexpr std::size_t RowIndex(std::span<const Row> rows, Field Row::*field, const Key& key) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].*field == key) return i;
  }
  return rows.size();
}

// The first row whose `field` equals `key`; null when none does.
template <class Row, class Field, class Key>
constexpr const Row* FindRow(std::span<const Row> rows, Field Row::*field, const Key& key) {
  const std::size_t index = RowIndex(rows, field, key);
  return index < rows.size() ? &rows[index] : nullptr;
}

}  // namespace game
