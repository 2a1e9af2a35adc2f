/*
 * Calls layOut once for each new catalogue generation; without a catalogue the generation is 0, so
 * it runs just once.
 */
#include "scenes/kit/LanguageLayout.h"

#include "platform/engine/Engine.h"
#include "platform/present/text/TextCatalogue.h"

namespace scenes::kit {

void LanguageLayout::LayOutIfChanged() {
  const auto* catalogue = engine().FindSystem<plat::TextCatalogue>();
  const std::uint64_t generation = catalogue != nullptr ? catalogue->Generation() : 0;
  if (laidOutFor_ == generation) return;
  laidOutFor_ = generation;
  if (layOut) layOut();
}

}  // namespace scenes::kit
