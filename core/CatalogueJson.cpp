/*
 * Turns the save record's field list and the game's static tables into one JSON object, one
 * builder function per section. The builders write pointers to save members as field names, so a
 * script can look up a name from any section in "record". No save is loaded: the result describes
 * the tables, not a player's progress. Rows keep table order and keys keep the order written here,
 * because ordered_json preserves insertion order.
 */
#include "core/CatalogueJson.h"

#include <string>

#include "core/FishTable.h"
#include "core/GunTable.h"
#include "core/MissionTable.h"
#include "core/PowerupTable.h"
#include "core/StageTable.h"
#include "core/save/SaveField.h"

namespace game {

namespace {

// A field's name, or null for a row that names none.
template <class Member>
nlohmann::ordered_json FieldOrNull(Member member) {
  // The null test needs the raw member pointer, so this runs before any conversion to
  // SaveField::Member. The nullptr becomes a JSON null, which keeps the key present in the row.
  if (member == nullptr) return nullptr;
  return std::string(SaveFieldName(member));
}

// For members that every row must set: there is no null test here. Boolean and integer members
// both convert to SaveField::Member, so one function serves both.
std::string Name(SaveField::Member member) { return std::string(SaveFieldName(member)); }

nlohmann::ordered_json Record() {
  // Made an array explicitly: a default-constructed value would be JSON null, and an empty list
  // would then not come out as [].
  auto fields = nlohmann::ordered_json::array();
  for (const SaveField& field : kSaveFields) {
    fields.push_back({{"name", std::string(field.name)}, {"type", std::string(SaveFieldTypeName(field.Type()))}});
  }
  return fields;
}

nlohmann::ordered_json Stages() {
  auto stages = nlohmann::ordered_json::array();
  for (const StageInfo& stage : StageTable::All()) {
    stages.push_back({{"id", std::string(stage.id)},
                      {"scene", std::string(stage.scene)},
                      {"unlocked", Name(stage.unlocked)},
                      {"distance", Name(stage.distance)}});
  }
  return stages;
}

nlohmann::ordered_json Fish() {
  auto fish = nlohmann::ordered_json::array();
  for (const FishInfo& row : FishTable::All()) {
    fish.push_back({{"id", std::string(row.id)},
                    {"group", "fish" + std::to_string(row.rosterIndex + 1)},
                    {"unlocked", Name(row.unlocked)},
                    {"attack", Name(row.attack)},
                    {"health", Name(row.health)}});
  }
  return fish;
}

nlohmann::ordered_json Guns() {
  auto guns = nlohmann::ordered_json::array();
  for (const ShopGun& gun : GunTable::All()) {
    guns.push_back({{"id", std::string(gun.id)},
                    {"unlocked", Name(gun.unlocked)},
                    {"fillspeed", Name(gun.fillspeed)},
                    {"damage", Name(gun.damage)},
                    {"fillspeedPrice", Name(gun.fillspeedPrice)},
                    {"damagePrice", Name(gun.damagePrice)},
                    {"fired", Name(gun.fired)}});
  }
  return guns;
}

nlohmann::ordered_json Powerups() {
  auto powerups = nlohmann::ordered_json::array();
  for (const PowerupInfo& row : PowerupTable::All()) {
    powerups.push_back({{"id", std::string(row.id)},
                        {"shopName", std::string(row.shopName)},
                        {"stock", Name(row.stock)},
                        {"basePrice", row.basePrice},
                        {"maxStock", PowerupTable::kMaxStock}});
  }
  return powerups;
}

nlohmann::ordered_json Goals() {
  auto goals = nlohmann::ordered_json::array();
  // Unlike the fish group, the number written is the zero-based one that MissionTable::At takes,
  // so it ends at kCount - 1.
  for (int number = 0; number < MissionTable::kCount; ++number) {
    const Mission& goal = MissionTable::At(number);
    goals.push_back({{"number", number},
                     {"text", std::string(goal.text)},
                     {"flag", Name(goal.goalFlag)},
                     {"counter", FieldOrNull(goal.counter)},
                     {"value", goal.value},
                     {"owned", FieldOrNull(goal.owned)},
                     {"coins", goal.coins}});
  }
  return goals;
}

}  // namespace

nlohmann::ordered_json CatalogueJson() {
  return {{"record", Record()}, {"stages", Stages()}, {"fish", Fish()}, {"guns", Guns()},
          {"powerups", Powerups()}, {"goals", Goals()}};
}

}  // namespace game
