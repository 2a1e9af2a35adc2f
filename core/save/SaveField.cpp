/*
 * Searches the table of save fields in record order, by stream name or by member pointer, and
 * names the field types.
 */
#include "core/save/SaveField.h"

#include <algorithm>

const SaveField* FindSaveField(std::string_view name) {
  const auto found = std::find_if(kSaveFields.begin(), kSaveFields.end(),
                                  [name](const SaveField& field) { return field.name == name; });
  return found == kSaveFields.end() ? nullptr : &*found;
}

std::string_view SaveFieldName(SaveField::Member member) {
  // Variants are equal only when they hold the same alternative and equal pointers, so an Int32
  // member can't match a Boolean one.
  const auto found = std::find_if(kSaveFields.begin(), kSaveFields.end(),
                                  [&member](const SaveField& field) { return field.member == member; });
  return found == kSaveFields.end() ? std::string_view() : found->name;
}

std::string_view SaveFieldTypeName(SaveFieldType type) {
  switch (type) {
    case SaveFieldType::Int32: return "Int32";
    case SaveFieldType::Boolean: return "Boolean";
    case SaveFieldType::String: return "String";
    case SaveFieldType::DateTime: return "DateTime";
  }
  return "?";
}
