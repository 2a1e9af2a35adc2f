#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/engine/Component.h"

namespace scenes::kit {

// Lays out again, for the texts as the player reads them, what was laid out for a text's length
// when the scene was built (a button's icon beside its caption, a ribbon as wide as its title): at
// its start and after every change of language, before the frame is drawn.
class LanguageLayout : public plat::Component {
 public:
  std::function<void()> layOut;

  void OnStart() override { LayOutIfChanged(); }
  void OnUpdate() override { LayOutIfChanged(); }

 private:
  void LayOutIfChanged();

  std::optional<std::uint64_t> laidOutFor_;  // the catalogue's generation last laid out for
};

}  // namespace scenes::kit
