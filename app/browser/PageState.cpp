/*
 * Turns the engine's state and its on-screen controls into JSON text for a script on the page.
 * Each call looks everything up afresh in the engine and keeps nothing afterwards. Control places
 * are found in screen pixels and multiplied by pageScale as they are written out.
 */
#include "app/browser/PageState.h"

#include <nlohmann/json.hpp>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/text/TextCatalogue.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/ControlOnScreen.h"
#include "platform/present/ui/UiSystem.h"

namespace app {

std::string PageState(plat::Engine& engine, std::uint64_t frames, double stepMs) {
  // The null entries keep their keys in every report; the steps below replace only those with a
  // value to show.
  nlohmann::json state = {{"scene", engine.ActiveScene()}, {"frame", frames}, {"stepMs", stepMs}, {"fishHeight", nullptr},
                          {"coins", nullptr}, {"ducks", nullptr}, {"language", engine.System<plat::TextCatalogue>().Language()}};
  if (const plat::GameObject* fish = engine.FindWithTag("Player")) state["fishHeight"] = fish->WorldPosition().y;
  const game::GlobalManager* global = game::GlobalManager::Instance;
  // Both pointers are tested before the flag is read through them. Until all three hold, coins and
  // ducks stay null, not 0.
  if (global && global->DATA && global->DATA->SaveDataCreatedCompletely) {
    if (const ::SaveData* record = global->DATA->SaveData()) {
      state["coins"] = record->CoinAmount;
      state["ducks"] = record->DuckAmount;
    }
  }
  return state.dump();
}

namespace {

// With a pageScale of 0.5, a rect at x 200 and 100 wide comes out at x 100 and 50 wide.
nlohmann::json PagePlace(const plat::Rect& rect, float pageScale) {
  return {{"x", rect.x * pageScale}, {"y", rect.y * pageScale}, {"width", rect.w * pageScale}, {"height", rect.h * pageScale}};
}

}  // namespace

std::string ShownControls(plat::Engine& engine, float pageScale) {
  const auto& ui = engine.System<plat::UiSystem>();
  const plat::Input& input = engine.input();
  // The same screen serves the hit areas and the drawn rects, so both are measured against one
  // layout.
  const plat::UiScreen screen = ui.ScreenOf({static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())});
  nlohmann::json controls = nlohmann::json::array();
  for (const plat::HitArea& hit : ui.HitAreasOn(screen)) {
    const plat::GameObject& object = hit.control->gameObject();
    const auto shown = ui.PixelRectOf(object, screen);
    // A hit area whose object has no rect is left out, as the rect is dereferenced next.
    if (!shown) continue;
    nlohmann::json control = PagePlace(*shown, pageScale);
    control["name"] = object.Name();
    control["hit"] = PagePlace(hit.area, pageScale);
    controls.push_back(std::move(control));
  }
  return controls.dump();
}

std::string ControlPlace(plat::Engine& engine, std::string_view name, float pageScale) {
  const plat::GameObject* control = engine.FindByName(name);
  // An unknown name also ends as an empty rect, so control is not null past the next check.
  const auto rect = control != nullptr ? plat::ControlOnScreen(engine, *control) : std::nullopt;
  if (!rect) return "null";
  // A control without a Button counts as pressable.
  const auto* button = control->GetComponent<plat::Button>();
  const nlohmann::json place = {{"x", rect->x * pageScale}, {"y", rect->y * pageScale},
                                {"width", rect->w * pageScale}, {"height", rect->h * pageScale},
                                {"pressable", button == nullptr || button->Pressable()}};
  return place.dump();
}

}  // namespace app
