#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/save/SaveData.h"

// The save record as the save tool shows it: one JSON object with the fields in record order,
// Int32 as numbers, Booleans as true/false, texts as strings or null, and LastOpenTime as
// {"ticks": N, "kind": "Local", "text": "2026-12-23T10:20:30.1234567"} (ticks without the kind bits).
nlohmann::ordered_json SaveDataToJson(const SaveData& data);

// Sets one field from "NAME=VALUE", checking VALUE against the field's type:
//   Int32     a whole number in the Int32 range
//   Boolean   true or false
//   String    a JSON string such as "\"gun1\"", or null for no text; any other VALUE is the text itself
//   DateTime  now, a local "YYYY-MM-DDTHH:MM:SS[.fffffff]" (a trailing Z makes it Utc), or
//             {"ticks": N, "kind": "Unspecified" | "Utc" | "Local"}
// Gives the reason when the field is unknown or the value does not fit; the record is then unchanged.
std::optional<std::string> SetSaveField(SaveData& data, std::string_view assignment);
