/*
 * Builds a tinted strip with one line of text near the top of the screen and puts game::SaveNotice
 * on the strip's own object.
 */
#include "scenes/SaveNotice.h"

#include "core/SaveNotice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/UiRect.h"
#include "scenes/kit/Widgets.h"

namespace scenes {
namespace {

using kit::Place;
using plat::Anchor;

constexpr int kNoticeOrder = 1100;  // over the scene fades
constexpr plat::Color kNoticeShade{0.55f, 0.08f, 0.10f, 0.92f};
constexpr const char* kNoticeText = "Your progress will not be kept this time: the save file cannot be used.";

}  // namespace

void AddSaveNotice(plat::Engine& engine) {
  plat::Image& strip = kit::Picture(engine, "saveNotice", nullptr, "", Place{Anchor::Top(), {0.0f, 34.0f}, {720.0f, 44.0f}});
  strip.color = kNoticeShade;
  // The strip lies over other controls, so it must let presses through to them.
  strip.catchPresses = false;
  strip.gameObject().GetComponent<plat::UiRect>()->order = kNoticeOrder;
  // As a child stretched over the strip, the text moves and hides together with it.
  kit::Text(engine, "saveNoticeText", &strip.gameObject(), kNoticeText, kit::TextStyle::SmallLight,
            Place{Anchor::Stretch(), {}, {}});
  strip.gameObject().AddComponent<game::SaveNotice>();
}

}  // namespace scenes
