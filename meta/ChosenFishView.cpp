#include "meta/ChosenFishView.h"

#include <cctype>

#include "core/PassData.h"
#include "core/FishTable.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"

namespace game {

// The id comes from the save file, so it only picks a fish of the table: its text never becomes
// part of a path.
const FishInfo& ChosenFishView::FishOf(const std::string& fishId) {
  const FishInfo* known = FishTable::Find(fishId);
  return known != nullptr ? *known : FishTable::All().front();
}

std::string ChosenFishView::FishArt(const std::string& fishId, const std::string& part) {
  std::string art = "art/fish/";
  for (const char c : FishOf(fishId).id) art += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return art + "_" + part;
}

void ChosenFishView::OnStart() {
  if (PassData::Instance == nullptr || PassData::Instance->fishSelected.empty()) return;
  const std::string& fish = PassData::Instance->fishSelected;
  if (body != nullptr) body->picture = FishArt(fish, "body");
  if (tail != nullptr) tail->picture = FishArt(fish, "tail");
  if (name != nullptr) name->text = std::string(FishOf(fish).shownName);
}

}  // namespace game
