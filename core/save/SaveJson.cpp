/*
 * Shows a save record as JSON and sets single fields of it from NAME=VALUE text. Both directions
 * go through kSaveFields: std::visit on a field's member pointer picks the ToJson or SetFromText
 * overload for its type, so a new field type needs one of each. SetFromText changes its field only
 * once the value has been accepted, and otherwise returns a phrase that SetSaveField builds into
 * its message.
 */
#include "core/save/SaveJson.h"

#include <limits>
#include <variant>

#include "core/save/SaveField.h"

namespace {

using Json = nlohmann::json;
using Error = std::optional<std::string>;

std::string_view KindName(DateTimeKind kind) {
  switch (kind) {
    case DateTimeKind::Unspecified: return "Unspecified";
    case DateTimeKind::Utc: return "Utc";
    case DateTimeKind::Local:
    case DateTimeKind::LocalAmbiguous: return "Local";
  }
  return "Local";
}

std::optional<DateTimeKind> KindNamed(std::string_view name) {
  // LocalAmbiguous is left out because its name is "Local" as well; a value of that kind shown as
  // JSON and set again therefore comes back as plain Local.
  for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
    if (KindName(kind) == name) return kind;
  }
  return std::nullopt;
}

nlohmann::ordered_json ToJson(SaveInt32 value) { return value; }
nlohmann::ordered_json ToJson(SaveBoolean value) { return value; }
nlohmann::ordered_json ToJson(const SaveString& value) { return value ? nlohmann::ordered_json(*value) : nullptr; }
nlohmann::ordered_json ToJson(const SaveDateTime& value) {
  // A list of pairs that each start with a string becomes a JSON object, not an array.
  return {{"ticks", value.Ticks()}, {"kind", KindName(value.Kind())}, {"text", value.Text()}};
}

// The value as JSON, or a discarded value when it is not JSON.
Json ParseJson(std::string_view text) { return Json::parse(text.begin(), text.end(), nullptr, false); }

// Each SetFromText takes a value into its field, or gives what the field takes instead.
Error SetFromText(std::string_view text, SaveInt32& field) {
  constexpr std::int64_t kMin = std::numeric_limits<SaveInt32>::min();
  constexpr std::int64_t kMax = std::numeric_limits<SaveInt32>::max();
  const Json value = ParseJson(text);
  // The parser keeps non-negative integers as unsigned, so they are compared as such: a number
  // beyond the signed 64-bit range would otherwise wrap and might seem to fit. 3000000000 is
  // refused here, and 1.0 is refused as a floating-point number.
  const bool fits = value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)
                        : value.is_number_integer() && value.get<std::int64_t>() >= kMin && value.get<std::int64_t>() <= kMax;
  if (!fits) return "a whole number from -2147483648 to 2147483647";
  field = static_cast<SaveInt32>(value.get<std::int64_t>());
  return std::nullopt;
}

Error SetFromText(std::string_view text, SaveBoolean& field) {
  const Json value = ParseJson(text);
  // No conversion is made: 1 and the quoted "true" are both refused.
  if (!value.is_boolean()) return "true or false";
  field = value.get<bool>();
  return std::nullopt;
}

Error SetFromText(std::string_view text, SaveString& field) {
  const Json value = ParseJson(text);
  // This overload accepts whatever it is given. Bare gun1 is not JSON and 12 is a JSON number, and
  // both are stored as typed; the word null itself can be stored as "\"null\"".
  if (value.is_null()) field.reset();
  else if (value.is_string()) field = value.get<std::string>();
  else field = std::string(text);
  return std::nullopt;
}

std::optional<SaveDateTime> DateTimeFromObject(const Json& value) {
  const auto ticks = value.find("ticks");
  const auto kind = value.find("kind");
  // A "text" member is not looked at, so an object as ToJson writes it can be given back, and its
  // ticks decide.
  if (ticks == value.end() || kind == value.end() || !ticks->is_number_integer() || !kind->is_string()) return std::nullopt;
  const std::optional<DateTimeKind> kindValue = KindNamed(kind->get<std::string>());
  if (!kindValue || (!ticks->is_number_unsigned() && ticks->get<std::int64_t>() < 0)) return std::nullopt;
  const auto tickCount = ticks->get<std::uint64_t>();
  // FromTicks would mask the higher bits off without a word, giving another date, so such counts
  // are refused first.
  if (tickCount > SaveDateTime::kTicksMask) return std::nullopt;
  return SaveDateTime::FromTicks(tickCount, *kindValue);
}

std::optional<SaveDateTime> DateTimeFromText(std::string_view text) {
  if (text == "now") return SaveDateTime::LocalNow();
  // The Z is cut off before parsing, because FromText would take it for a part of the seconds'
  // fraction and refuse the text.
  if (!text.empty() && text.back() == 'Z') return SaveDateTime::FromText(text.substr(0, text.size() - 1), DateTimeKind::Utc);
  return SaveDateTime::FromText(text, DateTimeKind::Local);
}

Error SetFromText(std::string_view text, SaveDateTime& field) {
  const Json value = ParseJson(text);
  std::optional<SaveDateTime> dateTime;
  // An unquoted date or now is not valid JSON and arrives as a discarded value, so the raw text is
  // parsed. Other JSON, such as a number or null, matches no branch and is refused.
  if (value.is_object()) dateTime = DateTimeFromObject(value);
  else if (value.is_string()) dateTime = DateTimeFromText(value.get<std::string>());
  else if (value.is_discarded()) dateTime = DateTimeFromText(text);
  if (!dateTime) return R"(now, a date and time such as 2026-12-23T10:20:30.1234567 (Z at the end for Utc), or {"ticks": N, "kind": "Local"})";
  field = *dateTime;
  return std::nullopt;
}

}  // namespace

nlohmann::ordered_json SaveDataToJson(const SaveData& data) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const SaveField& field : kSaveFields) {
    json[std::string(field.name)] = std::visit([&](auto member) { return ToJson(data.*member); }, field.member);
  }
  return json;
}

std::optional<std::string> SetSaveField(SaveData& data, std::string_view assignment) {
  // The first equals sign splits, so a value may contain more: "a=b=c" sets a to "b=c". Spaces are
  // not trimmed from either side.
  const std::size_t equals = assignment.find('=');
  if (equals == std::string_view::npos) return "\"" + std::string(assignment) + "\" is not NAME=VALUE";
  const std::string_view name = assignment.substr(0, equals);
  const std::string_view text = assignment.substr(equals + 1);
  const SaveField* field = FindSaveField(name);
  if (!field) return "the save record has no field \"" + std::string(name) + "\"";
  const Error wanted = std::visit([&](auto member) { return SetFromText(text, data.*member); }, field->member);
  if (!wanted) return std::nullopt;
  return std::string(name) + " is " + std::string(SaveFieldTypeName(field->Type())) + " and takes " + *wanted +
         ", not \"" + std::string(text) + "\"";
}
