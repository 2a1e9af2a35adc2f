#pragma once

#include <array>
#include <span>
#include <string_view>
#include <variant>

#include "core/save/SaveData.h"

// The kinds of value a save field holds, in the order of SaveField::Member's alternatives.
enum class SaveFieldType : std::uint8_t { Int32, Boolean, String, DateTime };

// One member of the save record: its name in the stream and where it lives in SaveData.
struct SaveField {
  using Member = std::variant<SaveInt32 SaveData::*, SaveBoolean SaveData::*, SaveString SaveData::*,
                              SaveDateTime SaveData::*>;

  std::string_view name;
  Member member;

  constexpr SaveFieldType Type() const { return static_cast<SaveFieldType>(member.index()); }
};

#define DRIFTSCALE_SAVE_FIELD_ENTRY(type, name, value) SaveField{#name, &SaveData::name},
// Every field of the record in record order (which is also the order of the stream's members).
inline constexpr auto kSaveFields = std::to_array<SaveField>({DRIFTSCALE_SAVE_DATA_FIELDS(DRIFTSCALE_SAVE_FIELD_ENTRY)});
#undef DRIFTSCALE_SAVE_FIELD_ENTRY

static_assert(kSaveFields.size() == 149, "the save record has 149 fields");

// The field of that name, or nullptr.
const SaveField* FindSaveField(std::string_view name);

// The name of the field at `member`; empty for a null member.
std::string_view SaveFieldName(SaveField::Member member);

std::string_view SaveFieldTypeName(SaveFieldType type);
