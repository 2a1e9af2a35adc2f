/*
 * Makes a tinted badge with a word and, when one is named, an icon at its left, and gives back the
 * badge's object for the caller to show or hide.
 */
#include "scenes/shop/StatusBadge.h"

#include "platform/engine/GameObject.h"
#include "platform/present/ui/Image.h"

namespace scenes::shop {

using kit::Place;
using kit::UiArt;
using plat::Anchor;

plat::GameObject& StatusBadge(plat::Engine& engine, const std::string& name, plat::GameObject& parent, const std::string& word,
                              const std::string& icon, plat::Color color, const Place& place) {
  plat::Image& badge = kit::Picture(engine, name, &parent, UiArt("fishtab_badge"), place);
  badge.borders = {48.0f, 0.0f, 48.0f, 0.0f};
  badge.borderScale = 0.5f;
  badge.color = color;
  const float iconSize = place.size.y * 0.7f;
  const float iconRoom = icon.empty() ? 0.0f : iconSize + 10.0f;  // the word centres in what the icon leaves
  if (!icon.empty()) {
    kit::Picture(engine, "icon", &badge.gameObject(), UiArt(icon), Place{Anchor::Left(), {10.0f, -2.0f}, {iconSize, iconSize}})
        .catchPresses = false;
  }
  // In a place 64 high the icon is 44.8 and its room 54.8. The word's box becomes 54.8 narrower
  // and moves 27.4 right, so it still ends at the badge's right edge.
  kit::Text(engine, "word", &badge.gameObject(), word, kit::TextStyle::ButtonLabel,
            Place{Anchor::Stretch(), {iconRoom * 0.5f, -3.0f}, {-iconRoom, 0.0f}});
  return badge.gameObject();
}

}  // namespace scenes::shop
