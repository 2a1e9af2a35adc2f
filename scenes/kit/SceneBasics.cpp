/*
 * Builds the objects that scenes share: the black fades, the music, the wallet with its notice and
 * dimmer, and the back key. Timed effects are animator states on real time. Those set as default
 * state play when their object is shown, so other code starts them by activating the object, while
 * the music's fade-out has to be asked for by name. AddMenuBasics puts the pieces together and
 * returns pointers to them; the fade and the music come before the back key, which keeps both.
 */
#include "scenes/kit/SceneBasics.h"

#include "core/CoinDuckManager.h"
#include "run/flow/EscKeyManager.h"
#include "core/SceneChange.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/UiRect.h"
#include "scenes/kit/Widgets.h"
#include "services/ManagerIklan.h"

namespace scenes::kit {
namespace {

using plat::Anchor;

// The dimmer (990) and the notice (998) are derived from this, but kPanelOrder (995) in
// PanelShell.h is a number of its own. Changing this one means checking that panels still lie
// between the two.
constexpr int kFadeOrder = 1000;      // over every control
constexpr double kFadeSeconds = 0.45;
// Twice the length of the screen's fade, so if both start together the music is still dying away
// when the screen is already black.
constexpr double kMusicOutSeconds = 0.9;
// The music sits under the effects: the loops and the effects peak alike, so the music plays at
// this share of full volume and every action stays heard over it.
constexpr float kMusicVolume = 0.6f;
constexpr double kNoticeSeconds = 2.2;

// One amount of the wallet: a cream pill with the currency's icon and its number.
plat::Label& Pill(plat::Engine& engine, plat::GameObject& hud, const std::string& name, const std::string& icon,
                  float y) {
  plat::Image& pill = Picture(engine, name, &hud, UiArt("panel"), {Anchor::TopRight(), {0.0f, y}, {176.0f, 52.0f}});
  pill.borders = {64.0f, 64.0f, 64.0f, 64.0f};
  pill.borderScale = 0.3f;
  pill.catchPresses = false;
  Picture(engine, "icon", &pill.gameObject(), UiArt(icon), {Anchor::Left(), {-14.0f, 0.0f}, {52.0f, 52.0f}})
      .catchPresses = false;
  // The icon hangs 14 out over the pill's left edge and ends at 52 - 14 = 38. The number's box
  // starts at 176 - 16 - 122 = 38 too, so the two meet without overlapping.
  plat::Label& amount = Text(engine, "amount", &pill.gameObject(), "0", TextStyle::Hud,
                             {Anchor::Right(), {-16.0f, 0.0f}, {122.0f, 52.0f}});
  amount.align = plat::TextAlign::Right;
  return amount;
}

// The hooks' notice that no video is available: a cream pill at the foot of the screen, over every
// panel, that pops up, stays a moment and shrinks away (on real time: a run may stand behind it).
plat::GameObject& NoVideoNotice(plat::Engine& engine) {
  plat::Image& pill = Picture(engine, "noVideoNotice", nullptr, UiArt("panel"), {Anchor::Bottom(), {0.0f, -36.0f}, {560.0f, 76.0f}});
  pill.borders = {64.0f, 64.0f, 64.0f, 64.0f};
  pill.borderScale = 0.3f;
  pill.catchPresses = false;
  // Order 998 lifts it over the panels at 995, yet leaves it under the black of a scene change.
  pill.gameObject().GetComponent<plat::UiRect>()->order = kFadeOrder - 2;
  Picture(engine, "icon", &pill.gameObject(), UiArt("icon_video"), {Anchor::Left(), {18.0f, 0.0f}, {52.0f, 52.0f}})
      .catchPresses = false;
  Text(engine, "text", &pill.gameObject(), plat::Tr("No video available right now"), TextStyle::Body,
       {Anchor::Right(), {-20.0f, 0.0f}, {460.0f, 60.0f}});
  plat::GameObject& notice = pill.gameObject();
  auto& animator = notice.AddComponent<plat::Animator>();
  animator.realTime = true;
  // One state carries the notice from pop to shrink and then deactivates the object, so showing it
  // again plays it from the start.
  animator.AddState(std::string(game::ManagerIklan::kNoticeState))
      .Track(plat::ScaleOf(notice), {{0.0, {0.6f, 0.6f}}, {0.14, {1.06f, 1.06f}}, {0.24, {1.0f, 1.0f}},
                                     {kNoticeSeconds - 0.2, {1.0f, 1.0f}}, {kNoticeSeconds, {0.0f, 0.0f}}})
      .AtEnd(plat::SetTo(plat::ActiveOf(notice), false));
  animator.defaultState = game::ManagerIklan::kNoticeState;  // each time it is shown
  notice.SetActive(false);
  return notice;
}

}  // namespace

// Makes two covers and returns only the closing one. The opening one runs by itself and hides when
// it is done.
plat::GameObject& AddFade(plat::Engine& engine) {
  plat::Image& opening = ScreenCover(engine, "fadeFromBlack", palette::kBlack, kFadeOrder);
  // Lets presses through, so the scene can be used while it is still brightening.
  opening.catchPresses = false;
  auto& opener = opening.gameObject().AddComponent<plat::Animator>();
  opener.realTime = true;
  opener.startsWhenShown = true;
  opener.AddState("open")
      .Track(plat::AlphaOf(opening), {{0.0, 1.0f}, {kFadeSeconds, 0.0f}})
      .AtEnd(plat::SetTo(plat::ActiveOf(opening.gameObject()), false));
  opener.defaultState = "open";
  // Shown only after its state and default are set, so that the animator has something to play.
  opening.gameObject().SetActive(true);

  plat::Image& fade = ScreenCover(engine, "fadeToBlack", palette::kBlack, kFadeOrder);
  auto& animator = fade.gameObject().AddComponent<plat::Animator>();
  animator.realTime = true;
  // Has no end action: the screen stays black once it is dark, until the scene goes away.
  animator.AddState("close").Track(plat::AlphaOf(fade), {{0.0, 0.0f}, {kFadeSeconds, 1.0f}});
  animator.defaultState = "close";
  return fade.gameObject();
}

plat::GameObject& AddMusic(plat::Engine& engine, const std::string& clip) {
  plat::GameObject& music = engine.CreateObject("Music");
  auto& source = music.AddComponent<plat::SoundSource>(clip);
  source.loop = source.music = source.playOnStart = true;
  source.SetVolume(kMusicVolume);
  auto& animator = music.AddComponent<plat::Animator>();
  animator.realTime = true;
  // No default state is set, so the music does not fade until this state is played. The first key
  // equals the playing volume, which avoids a jump as the fade begins.
  animator.AddState(std::string(game::SceneChange::kMusicOutState))
      .Track(plat::Bind<float>(source, [&source](float volume) { source.SetVolume(volume); }),
             {{0.0, kMusicVolume}, {kMusicOutSeconds, 0.0f}});
  return music;
}

game::CoinDuckManager& AddWallet(plat::Engine& engine) {
  plat::GameObject& hooks = engine.CreateObject("AdsManager");
  hooks.SetTag("AdsManager");
  hooks.AddComponent<game::ManagerIklan>().noVideoNotice = &NoVideoNotice(engine);

  plat::Image& dimmer = ScreenCover(engine, "blackPanel", palette::kDim, kFadeOrder - 10);
  dimmer.gameObject().SetTag("blackPanel");

  plat::GameObject& hud = Element(engine, "CoinDuckManager", nullptr, {Anchor::TopRight(), {-24.0f, 20.0f}, {176.0f, 116.0f}});
  hud.SetTag("CoinDuckManager");
  auto& wallet = hud.AddComponent<game::CoinDuckManager>();
  wallet.CoinText = &Pill(engine, hud, "coins", "icon_coin", 0.0f);
  // 62 down is the first pill's height of 52 and a gap of 10.
  wallet.DuckText = &Pill(engine, hud, "ducks", "icon_duck", 62.0f);
  return wallet;
}

// The back key keeps plain pointers to the fade and the music, so both must outlive it.
game::EscKeyManager& AddEscKey(plat::Engine& engine, const std::string& sceneName, plat::GameObject& fade,
                               plat::GameObject& music) {
  auto& escKey = engine.CreateObject("EscKeyManager").AddComponent<game::EscKeyManager>();
  escKey.SceneName = sceneName;
  escKey.fadeToBlackPanel = &fade;
  escKey.AudioMan = &music;
  return escKey;
}

MenuBasics AddMenuBasics(plat::Engine& engine, const std::string& backdrop, const std::string& escSceneName) {
  if (!backdrop.empty()) Backdrop(engine, UiArt(backdrop));
  MenuBasics basics;
  basics.fade = &AddFade(engine);
  basics.music = &AddMusic(engine, "music_menu");
  basics.wallet = &AddWallet(engine);
  basics.escKey = &AddEscKey(engine, escSceneName, *basics.fade, *basics.music);
  return basics;
}

}  // namespace scenes::kit
