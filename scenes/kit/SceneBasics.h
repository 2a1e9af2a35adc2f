#pragma once

#include <string>

namespace plat {
class Engine;
class GameObject;
class Label;
}  // namespace plat

namespace game {
class CoinDuckManager;
class EscKeyManager;
}  // namespace game

namespace scenes::kit {

// The pieces every menu and run scene shares, made the same way everywhere.

// The full-screen black fade a scene change shows (hidden at first; it darkens the screen when
// shown and takes every press from then on, so nothing can be pressed twice during a change),
// and a short fade from black as the scene opens.
plat::GameObject& AddFade(plat::Engine& engine);

// The scene's music object "Music": plays `clip` ("music_menu", "music_run") looping, and its
// animation state "Audio_hall_out" fades it out (on real time, so it also fades out of a pause).
plat::GameObject& AddMusic(plat::Engine& engine, const std::string& clip);

// The scene's wallet "CoinDuckManager" with its coin and duck pills at the top right, the reward
// hooks "AdsManager" with their notice "noVideoNotice" (hidden), and the dimming overlay
// "blackPanel" (hidden) that the wallet hands to them.
game::CoinDuckManager& AddWallet(plat::Engine& engine);

// The back key: `sceneName` is "hall", "gameplay", "shop" or "map".
game::EscKeyManager& AddEscKey(plat::Engine& engine, const std::string& sceneName, plat::GameObject& fade,
                               plat::GameObject& music);

// What a menu scene starts with: its backdrop (none for an empty name), fade, music, wallet and back key.
struct MenuBasics {
  plat::GameObject* fade = nullptr;
  plat::GameObject* music = nullptr;
  game::CoinDuckManager* wallet = nullptr;
  game::EscKeyManager* escKey = nullptr;
};
MenuBasics AddMenuBasics(plat::Engine& engine, const std::string& backdrop, const std::string& escSceneName);

}  // namespace scenes::kit
