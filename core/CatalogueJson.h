#pragma once

#include <nlohmann/json.hpp>

namespace game {

// The save record's fields and the tables that name them, as the save tool lists them for scripts
// that set or check fields per stage, fish, gun or goal (so a stage added to the table is covered
// without a script changing):
//   "record"  every field in record order: {"name", "type"}
//   "stages"  in map order: {"id", "scene", "unlocked", "distance"}
//   "fish"    in roster order: {"id", "group", "unlocked", "attack", "health"}; "group" is the
//             prefix of the fish's fields ("fish1")
//   "guns"    in shop order: {"id", "unlocked", "fillspeed", "damage", "fillspeedPrice",
//             "damagePrice", "fired"}
//   "powerups" in a run's order: {"id", "shopName", "stock", "basePrice", "maxStock"}; the next
//             one in the shop costs basePrice x (stock held + 1)
//   "goals"   by mission number: {"number", "text", "flag", "counter", "value", "owned", "coins"};
//             "counter" or "owned" is null for a goal reached the other way (or never)
// Field values are field names.
nlohmann::ordered_json CatalogueJson();

}  // namespace game
