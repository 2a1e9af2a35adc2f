#pragma once

#include <string>

#include "platform/engine/Input.h"
#include "platform/engine/Vec.h"
#include "platform/present/Canvas.h"
#include "platform/present/ui/Anchor.h"

namespace plat {
class Button;
class Engine;
class GameObject;
class Image;
class Label;
}  // namespace plat

namespace scenes::kit {

// The game's shared look for controls, on the 1280x720 reference canvas (UI art is authored at 2x:
// a picture's canvas size is half its pixel size). Every menu and run scene builds its controls
// from these, so one change here restyles the whole game.

// Where an element goes in its parent (the screen for a top element).
struct Place {
  plat::Anchor anchor = plat::Anchor::Centre();
  plat::Vec2 offset{};
  plat::Vec2 size{100.0f, 100.0f};
};

enum class TextStyle {
  BigNumber,    // 48, bold, light with an ink outline
  Title,        // 36, bold, light with an ink outline (panel ribbons)
  Hud,          // 30, bold, ink (on cream pills)
  ButtonLabel,  // 28, bold, light with an ink outline
  Body,         // 24, medium, ink (on cream panels)
  Small,        // 18, medium, ink
  SmallLight,   // 18, bold, light with an ink outline (over art)
};

enum class ButtonColor { Orange, Green };

namespace palette {
inline constexpr plat::Color kInk{0.169f, 0.176f, 0.259f, 1.0f};  // #2b2d42
inline constexpr plat::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr plat::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr plat::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr plat::Color kLockedTint{0.55f, 0.58f, 0.66f, 1.0f};
}  // namespace palette

// An empty element (a group to hang others on).
plat::GameObject& Element(plat::Engine& engine, std::string name, plat::GameObject* parent, const Place& place);
// On a small touch screen `element` stands at `offset` and is `size` instead (its anchor stays).
void OnTouchScreen(plat::GameObject& element, plat::Vec2 offset, plat::Vec2 size);
// A picture filling its element; `picture` is a baked path such as "art/ui/icon_coin".
plat::Image& Picture(plat::Engine& engine, std::string name, plat::GameObject* parent, std::string picture,
                     const Place& place);
// How a 1280x720 backdrop meets a screen of another shape; neither stretches it.
enum class BackdropFit {
  Cover,    // scaled to cover the whole screen, the overflow cropped: a 4:3 screen loses a strip
            // at each side, a 21:9 one a strip at the top (its bottom edge, the floor, stays)
  Contain,  // the 1280x720 box in the middle, whole (art that controls must line up with)
};

// A full-screen picture behind everything (the scene backgrounds).
plat::Image& Backdrop(plat::Engine& engine, std::string picture, BackdropFit fit = BackdropFit::Cover);
// A plain colour over the whole screen, notches included (fades and dimmers), hidden at first.
plat::Image& ScreenCover(plat::Engine& engine, std::string name, plat::Color color, int order);
plat::Label& Text(plat::Engine& engine, std::string name, plat::GameObject* parent, std::string text,
                  TextStyle style, const Place& place);
// A cream 9-slice panel; with a title, a teal ribbon carries it across the top edge.
plat::GameObject& Panel(plat::Engine& engine, std::string name, plat::GameObject* parent, const Place& place,
                        const std::string& title = {});

// A teal ribbon carrying a title; as wide as the title needs (place.size is not used).
plat::GameObject& Ribbon(plat::Engine& engine, std::string name, plat::GameObject* parent, const std::string& title,
                         const Place& place);

// A wide (180x64) button with a caption and an optional icon at its left.
plat::Button& WideButton(plat::Engine& engine, std::string name, plat::GameObject* parent, const std::string& caption,
                         ButtonColor color, const Place& place, const std::string& icon = {});
// A small (104x48) orange button with an icon and a caption (prices).
plat::Button& SmallButton(plat::Engine& engine, std::string name, plat::GameObject* parent, const std::string& caption,
                          const std::string& icon, const Place& place);
// A round (64x68) orange button with an icon (back, close, settings).
plat::Button& RoundButton(plat::Engine& engine, std::string name, plat::GameObject* parent, const std::string& icon,
                          const Place& place);
// Makes an existing element pressable: its picture becomes the control's face.
plat::Button& MakeButton(plat::GameObject& element);

// A small key cap at the top left of `control`, naming the key that presses it ("1", "Space"), on
// devices played with keys (a window); none on a touch screen. Its label, or null when not shown.
plat::Label* KeyCap(plat::Engine& engine, plat::GameObject& control, const std::string& key);
// The name a key cap shows for a key of a keyboard ("1" to "5", "Space", "P").
std::string KeyName(plat::Key key);

// The game's look for the keyboard's and gamepad's focus (a sunny frame around the control).
void UseFocusLook(plat::Engine& engine);

// The baked path of a UI picture, e.g. UiArt("icon_coin") is "art/ui/icon_coin".
std::string UiArt(const std::string& name);

}  // namespace scenes::kit
