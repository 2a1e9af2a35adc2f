/*
 * Turns a name, a parent, a place and a style into ready UI objects. Element is the base: Picture
 * and Text add an image or a label to it, and panels, ribbons and buttons are built from those.
 * The captioned buttons go through Caption for their face and then MakeButton for the press, its
 * sound and its look. Texts beside icons and on ribbons are measured by counting letters, so they
 * carry a LanguageLayout that measures again from the words shown.
 */
#include "scenes/kit/Widgets.h"

#include <algorithm>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/UiRect.h"
#include "platform/present/ui/UiSystem.h"
#include "platform/present/ui/UiScreen.h"
#include "scenes/kit/ButtonLook.h"
#include "scenes/kit/CoverScreen.h"
#include "scenes/kit/LanguageLayout.h"
#include "scenes/kit/UiSound.h"

namespace scenes::kit {
namespace {

using plat::Anchor;
using plat::Vec2;

constexpr float kArtScale = 0.5f;  // canvas units per picture pixel: UI art is drawn at 2x

struct TextLook {
  float size;
  bool bold;
  bool light;
};

TextLook LookOf(TextStyle style) {
  switch (style) {
    case TextStyle::BigNumber: return {48.0f, true, true};
    case TextStyle::Title: return {36.0f, true, true};
    case TextStyle::Hud: return {30.0f, true, false};
    case TextStyle::ButtonLabel: return {28.0f, true, true};
    case TextStyle::Body: return {24.0f, false, false};
    case TextStyle::Small: return {18.0f, false, false};
    case TextStyle::SmallLight: return {18.0f, true, true};
  }
  // The cases above cover the whole enum, so only a value cast from outside it gets here; it takes
  // the Body look.
  return {24.0f, false, false};
}

plat::Image& SlicedPicture(plat::Engine& engine, std::string name, plat::GameObject* parent, std::string picture,
                           const Place& place, plat::SliceBorders borders) {
  plat::Image& image = Picture(engine, std::move(name), parent, std::move(picture), place);
  image.borders = borders;
  // Borders are given in picture pixels, so a 64-pixel corner comes out 32 canvas units wide.
  image.borderScale = kArtScale;
  return image;
}

// How many letters a UTF-8 text has (not bytes: "Español" is seven).
float Letters(std::string_view text) {
  // Skips UTF-8 continuation bytes (10xxxxxx), so a letter counts once, at its first byte: "ñ" is
  // 0xC3 0xB1 and only 0xC3 is counted. A space or a line break counts as a letter too.
  return static_cast<float>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
  }));
}

// An icon and a caption side by side, centred together on a button's face (the caption's width is
// estimated from the font size: the rounded bold face runs at about 0.6 of its height per letter).
struct IconAndCaption {
  // Borrowed from the icon and caption elements: a copy of this struct is of use only while both
  // of them live.
  plat::UiRect* icon;
  plat::UiRect* caption;
  float iconSize;
  float fontSize;
  Vec2 faceSize;

  static constexpr float kGap = 8.0f;
  static constexpr float kLift = -3.0f;  // the face sits above the button's lip

  // The offsets are measured from the face's centre, so both elements must be anchored there.
  void Place(std::string_view shown) const {
    // The estimate is capped so that icon, gap and 24 units of margin still fit. "Free coins" at
    // size 28 on a 230-wide face with a 40-unit icon: 10 * 28 * 0.6 = 168, but the cap is 230 - 40
    // - 8 - 24 = 158, so 158 is used.
    const float textWidth = std::min(Letters(shown) * fontSize * 0.6f, faceSize.x - iconSize - kGap - 24.0f);
    // Half the width of the pair, to the left of centre. In the same example that is -(40 + 8 +
    // 158) / 2 = -103, which puts the icon's centre at -83 and the caption's at 24.
    const float left = -(iconSize + kGap + textWidth) * 0.5f;
    icon->offset = {left + iconSize * 0.5f, kLift};
    caption->offset = {left + iconSize + kGap + textWidth * 0.5f, kLift};
    caption->size = {textWidth + 8.0f, faceSize.y};
  }
};

// The caption of a button, with an icon before it when there is one; the two are placed again
// for the caption in the player's language.
void Caption(plat::Engine& engine, plat::GameObject& face, const std::string& caption, const std::string& icon,
             float iconSize, TextStyle style, Vec2 faceSize) {
  constexpr float kLift = IconAndCaption::kLift;
  // Without an icon the label stretches over the face, so its place does not depend on the words
  // and needs no new layout for another language.
  if (icon.empty()) {
    Text(engine, "caption", &face, caption, style, {Anchor::Stretch(), {0.0f, kLift}, {0.0f, 0.0f}});
    return;
  }
  plat::Image& picture = Picture(engine, "icon", &face, UiArt(icon), {Anchor::Centre(), {0.0f, kLift}, {iconSize, iconSize}});
  picture.catchPresses = false;  // the press belongs to the button beneath
  // An icon alone is already centred and has nothing to be laid out against.
  if (caption.empty()) return;
  plat::Label& label = Text(engine, "caption", &face, caption, style, {Anchor::Centre(), {0.0f, kLift}, faceSize});
  const IconAndCaption parts{picture.gameObject().GetComponent<plat::UiRect>(),
                             label.gameObject().GetComponent<plat::UiRect>(), iconSize, LookOf(style).size, faceSize};
  parts.Place(caption);
  // This closure outlives the call: it holds a copy of `parts` and refers to the label itself,
  // both of which depend on the children staying on the face. It reads Shown() because the width
  // follows the letters on screen, not the source text.
  face.AddComponent<LanguageLayout>().layOut = [parts, &label] { parts.Place(label.Shown()); };
}

}  // namespace

std::string UiArt(const std::string& name) { return "art/ui/" + name; }

plat::Label* KeyCap(plat::Engine& engine, plat::GameObject& control, const std::string& key) {
  if (!engine.System<plat::UiSystem>().keyCaps) return nullptr;
  // 14 units a character plus 16 for the sides: "1" gives 30 and "Space" gives 86. The minimum
  // keeps the cap at least as wide as it is high.
  const float width = std::max(30.0f, 14.0f * static_cast<float>(key.size()) + 16.0f);
  plat::Image& cap = SlicedPicture(engine, "keyCap", &control, UiArt("panel"), {Anchor::TopLeft(), {-6.0f, -6.0f}, {width, 30.0f}},
                                   {64.0f, 64.0f, 64.0f, 64.0f});
  // Replaces the half scale set by SlicedPicture: two 32-unit corners would not fit in a cap 30
  // units high, while at 0.2 they are 12.8 units each.
  cap.borderScale = 0.2f;
  cap.color = palette::kInk;
  cap.catchPresses = false;
  plat::Label& name = Text(engine, "key", &cap.gameObject(), key, TextStyle::Small, {Anchor::Stretch(), {0.0f, -1.0f}, {}});
  name.color = palette::kWhite;
  return &name;
}

std::string KeyName(plat::Key key) {
  switch (key) {
    case plat::Key::Slot1: return "1";
    case plat::Key::Slot2: return "2";
    case plat::Key::Slot3: return "3";
    case plat::Key::Slot4: return "4";
    case plat::Key::Slot5: return "5";
    // TRANSLATORS: the space bar's name on a key cap.
    case plat::Key::Space: return plat::Tr("Space");
    // TRANSLATORS: the pause key's letter on a key cap (the key is P in every language).
    case plat::Key::Pause: return plat::Tr("P");
    default: return "";
  }
}

void UseFocusLook(plat::Engine& engine) {
  plat::UiFocus::Look& look = engine.System<plat::UiSystem>().KeyFocus().look;
  look.picture = UiArt("focus_ring");
  look.corner = 48.0f;      // picture pixels (the art is drawn at twice the canvas size)
  look.cornerUnits = 34.0f;
  look.margin = 10.0f;
  look.pulse = 4.0f;
  look.tint = palette::kWhite;
}

// The widgets here all start from this call, which is why later lookups of their UiRect are used
// without a null check. A null parent makes a top element, placed against the screen.
plat::GameObject& Element(plat::Engine& engine, std::string name, plat::GameObject* parent, const Place& place) {
  plat::GameObject& object = engine.CreateObject(std::move(name), parent);
  object.AddComponent<plat::UiRect>(place.anchor, place.offset, place.size);
  return object;
}

void OnTouchScreen(plat::GameObject& element, plat::Vec2 offset, plat::Vec2 size) {
  // An object without a UiRect is left as it is.
  if (auto* rect = element.GetComponent<plat::UiRect>()) rect->onTouchScreen = plat::UiRect::TouchPlace{offset, size};
}

plat::Image& Picture(plat::Engine& engine, std::string name, plat::GameObject* parent, std::string picture,
                     const Place& place) {
  plat::GameObject& object = Element(engine, std::move(name), parent, place);
  return object.AddComponent<plat::Image>(std::move(picture));
}

plat::Image& Backdrop(plat::Engine& engine, std::string picture, BackdropFit fit) {
  // A covering backdrop stands on the screen's bottom edge: a wide screen crops it from the top,
  // so the sea floor and the shop's floor stay under the controls that stand on them.
  const Anchor anchor = fit == BackdropFit::Cover ? Anchor::Bottom() : Anchor::Centre();
  plat::Image& image = Picture(engine, "background", nullptr, std::move(picture),
                               {anchor, {}, {plat::UiScreen::kReferenceWidth, plat::UiScreen::kReferenceHeight}});
  // Only a covering backdrop follows the screen's shape; a contained one keeps its 1280x720 box.
  if (fit == BackdropFit::Cover) image.gameObject().AddComponent<CoverScreen>();
  auto& rect = *image.gameObject().GetComponent<plat::UiRect>();
  rect.inSafeArea = false;
  rect.order = -100;
  image.catchPresses = false;
  return image;
}

plat::Image& ScreenCover(plat::Engine& engine, std::string name, plat::Color color, int order) {
  plat::Image& image = Picture(engine, std::move(name), nullptr, "", {Anchor::Stretch(), {}, {}});
  image.color = color;
  auto& rect = *image.gameObject().GetComponent<plat::UiRect>();
  rect.inSafeArea = false;
  rect.order = order;
  image.gameObject().SetActive(false);
  return image;
}

plat::Label& Text(plat::Engine& engine, std::string name, plat::GameObject* parent, std::string text,
                  TextStyle style, const Place& place) {
  const TextLook look = LookOf(style);
  plat::GameObject& object = Element(engine, std::move(name), parent, place);
  auto& label = object.AddComponent<plat::Label>(std::move(text), look.size,
                                                 look.light ? palette::kWhite : palette::kInk);
  label.bold = look.bold;
  // The light styles are white and rely on this ink outline to stand out; the dark ones are plain
  // ink.
  if (look.light) label.outline = plat::TextOutline{palette::kInk, 3.0f};
  return label;
}

plat::GameObject& Panel(plat::Engine& engine, std::string name, plat::GameObject* parent, const Place& place,
                        const std::string& title) {
  plat::Image& face = SlicedPicture(engine, std::move(name), parent, UiArt("panel"), place, {64.0f, 64.0f, 64.0f, 64.0f});
  plat::GameObject& panel = face.gameObject();
  // Raised by half the ribbon's 60-unit height so that it straddles the panel's edge. The size
  // stays empty because Ribbon works out its own.
  if (!title.empty()) Ribbon(engine, "title", &panel, title, {Anchor::Top(), {0.0f, -30.0f}, {}});
  return panel;
}

plat::GameObject& Ribbon(plat::Engine& engine, std::string name, plat::GameObject* parent, const std::string& title,
                         const Place& place) {
  // 21 units a letter plus 120 for the ends. "Shop" would need 204 and gets the minimum of 240;
  // "Not enough coins" has 16 letters and gets 456.
  const auto width = [](std::string_view shown) { return std::max(240.0f, Letters(shown) * 21.0f + 120.0f); };
  plat::Image& ribbon = SlicedPicture(engine, std::move(name), parent, UiArt("panel_title"),
                                      {place.anchor, place.offset, {width(title), 60.0f}}, {96.0f, 0.0f, 96.0f, 0.0f});
  plat::Label& text = Text(engine, "titleText", &ribbon.gameObject(), title, TextStyle::Title,
                           {Anchor::Stretch(), {0.0f, -4.0f}, {-40.0f, 0.0f}});
  auto* rect = ribbon.gameObject().GetComponent<plat::UiRect>();
  // Only the ribbon's width has to change: the text is stretched inside it and follows.
  ribbon.gameObject().AddComponent<LanguageLayout>().layOut = [rect, &text, width] { rect->size.x = width(text.Shown()); };
  return ribbon.gameObject();
}

// Every control clicks when pressed, and a button face drawn from the button art turns grey
// while it cannot be pressed.
plat::Button& MakeButton(plat::GameObject& element) {
  auto& button = element.AddComponent<plat::Button>();
  // Registered first, before the caller adds handlers to the returned button. It captures the
  // engine, not the element, since the sound is played from a source of the scene.
  button.OnClick([&engine = element.engine()] { PlayUiSound(engine, "button"); });
  const auto* face = element.GetComponent<plat::Image>();
  // A starts-with test: "art/ui/button_wide" passes, "art/ui/icon_coin" does not. The image must
  // be on the element before this call, or the button gets no ButtonLook.
  if (face != nullptr && face->picture.rfind(UiArt("button_"), 0) == 0) {
    element.AddComponent<ButtonLook>(face->picture);
  }
  return button;
}

plat::Button& WideButton(plat::Engine& engine, std::string name, plat::GameObject* parent, const std::string& caption,
                         ButtonColor color, const Place& place, const std::string& icon) {
  const std::string picture = color == ButtonColor::Green ? "button_wide_green" : "button_wide";
  // Borders at the sides only: the rounded ends keep their shape while the middle stretches to the
  // asked width.
  plat::Image& face = SlicedPicture(engine, std::move(name), parent, UiArt(picture), place, {64.0f, 0.0f, 64.0f, 0.0f});
  Caption(engine, face.gameObject(), caption, icon, 40.0f, TextStyle::ButtonLabel, place.size);
  return MakeButton(face.gameObject());
}

plat::Button& SmallButton(plat::Engine& engine, std::string name, plat::GameObject* parent, const std::string& caption,
                          const std::string& icon, const Place& place) {
  plat::Image& face = SlicedPicture(engine, std::move(name), parent, UiArt("button_small"), place,
                                    {64.0f, 0.0f, 64.0f, 0.0f});
  Caption(engine, face.gameObject(), caption, icon, 28.0f, TextStyle::SmallLight, place.size);
  return MakeButton(face.gameObject());
}

plat::Button& RoundButton(plat::Engine& engine, std::string name, plat::GameObject* parent, const std::string& icon,
                          const Place& place) {
  plat::Image& face = Picture(engine, std::move(name), parent, UiArt("button_round"), place);
  // The empty caption makes Caption stop after the icon, which takes 0.62 of the width: about 40
  // units on a 64-unit button.
  Caption(engine, face.gameObject(), "", icon, place.size.x * 0.62f, TextStyle::ButtonLabel, place.size);
  return MakeButton(face.gameObject());
}

}  // namespace scenes::kit
