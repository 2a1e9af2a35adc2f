/*
 * Builds the view where the player puts guns into two slots. Each slot gets a socket and a row of
 * gun cards, and a press on a card hands that gun's id to the chooser script and then plays a snap
 * on the socket. Slot 2 is built twice, as an open row and as a locked stand with a control that
 * opens its sale. The script receives pointers to both, along with each card's markers and
 * control, so the parts must be built in an order where each finds what it points to.
 */
#include <array>
#include <string>

#include "meta/guns/GunChooserScript.h"
#include "core/GunTable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "scenes/kit/HiddenUnderOverlay.h"
#include "scenes/kit/Widgets.h"
#include "scenes/shop/GunPanelParts.h"

namespace scenes::shop::guns {

using kit::Place;
using kit::UiArt;
using plat::Anchor;
using plat::Vec2;
using game::GunChooserScript;

namespace {

constexpr float kSlotX = -375.0f;
constexpr Vec2 kSlotSize{170.0f, 128.0f};
constexpr float kFirstCardX = -190.0f;
// Cards are 168 wide, so 12 stays free between them. Gun positions count from 1: position 3 lies
// at -190 + 2 * 180 = 170.
constexpr float kCardSpacing = 180.0f;
constexpr Vec2 kCardSize{168.0f, 124.0f};
// Centres of the rows for slots 1 and 2. A slot's title reaches 104 above its row's centre, so row
// 2 starts at -22, just below the end of the first socket at -36.
constexpr std::array<float, 2> kRowY{-100.0f, 82.0f};

// The slot's socket with the gun it holds; the gun snaps in when it is chosen.
plat::Image& SlotSocket(plat::Engine& engine, plat::GameObject& parent, int slot, float y, const std::string& picture) {
  const std::string number = std::to_string(slot);
  // The number is filled into the phrase rather than joined to it, so a translation can put it
  // where its word order needs it.
  kit::Text(engine, "slot" + number + "Title", &parent, "", kit::TextStyle::Hud, Place{Anchor::Centre(), {kSlotX, y - 86.0f}, {170.0f, 36.0f}})
      .SetPhrase({plat::Tr("SLOT {number}"), {{"number", number}}});
  plat::Image& socket = kit::Picture(engine, "slot" + number, &parent, UiArt("guntab_slot"), Place{Anchor::Centre(), {kSlotX, y}, kSlotSize});
  plat::Image& gun = kit::Picture(engine, "slot" + number + "Gun", &socket.gameObject(), picture,
                                  Place{Anchor::Centre(), {0.0f, -8.0f}, {130.0f, 78.0f}});
  gun.catchPresses = false;
  gun.gameObject().AddComponent<plat::Animator>().AddState("GunSnap").Track(
      plat::ScaleOf(gun.gameObject()), {{0.0, {1.35f, 1.35f}}, {0.12, {0.9f, 0.9f}}, {0.22, {1.0f, 1.0f}}});
  // AddState hands back the state, not the animator, so the component is fetched again to set
  // this. With no default state, the snap waits for a press on a card.
  gun.gameObject().GetComponent<plat::Animator>()->realTime = true;
  return gun;
}

// One gun's card in a slot's list: pressed, the gun goes into that slot.
void GunCard(plat::Engine& engine, plat::GameObject& parent, GunChooserScript& chooser, int slot, float y,
             const game::ShopGun& gun, plat::Image& slotGun) {
  // The choice is found by the gun's table index, while the card's place comes from its position;
  // the two need not agree. Both slots' cards write to the same choice, each into its own entry:
  // slot 1 into 0, slot 2 into 1.
  GunChooserScript::GunChoice& choice = chooser.choices[game::GunTable::IndexOf(gun.id)];
  const auto list = static_cast<std::size_t>(slot - 1);
  const std::string id(gun.id);
  const float x = kFirstCardX + static_cast<float>(gun.position - 1) * kCardSpacing;
  plat::Image& card = kit::Picture(engine, id + "_" + std::to_string(slot), &parent, UiArt("guntab_card"), Place{Anchor::Centre(), {x, y}, kCardSize});
  kit::Picture(engine, "gun", &card.gameObject(), GunArt(id), Place{Anchor::Centre(), {0.0f, -12.0f}, {116.0f, 70.0f}}).catchPresses = false;
  kit::Text(engine, "name", &card.gameObject(), std::string(gun.name), kit::TextStyle::Small, Place{Anchor::Bottom(), {0.0f, -12.0f}, {150.0f, 24.0f}});
  plat::Image& marker = kit::Picture(engine, "inUse", &card.gameObject(), UiArt("icon_check"), Place{Anchor::TopRight(), {10.0f, -10.0f}, {44.0f, 44.0f}});
  marker.catchPresses = false;
  PopWhenShown(marker.gameObject(), 0.4f);
  // The in-use mark and the lock share one corner. The mark starts hidden and the lock does not,
  // and the chooser gets both to switch.
  marker.gameObject().SetActive(false);

  plat::Image& lock = kit::Picture(engine, "notOwned", &card.gameObject(), UiArt("icon_lock"), Place{Anchor::TopRight(), {10.0f, -10.0f}, {44.0f, 44.0f}});
  lock.catchPresses = false;
  choice.notOwned[list] = &lock.gameObject();

  plat::Button& choose = kit::MakeButton(card.gameObject());
  auto* snap = slotGun.gameObject().GetComponent<plat::Animator>();
  // The id is captured as an owned string and the slot by value, so the handler does not lean on
  // this call's locals. The chooser and the animator are held by address and must live as long as
  // the card. The snap follows whichever change was made.
  choose.OnClick([&chooser, slot, id, snap] {
    if (slot == 1) {
      chooser.ChangeGun1(id);
    } else {
      chooser.ChangeGun2(id);
    }
    snap->Play("GunSnap");
  });
  choice.controls[list] = &choose;
  choice.inUse[list] = &marker.gameObject();
}

// The socket comes before the cards, because each card looks up the animator on the socket's gun.
void SlotRow(plat::Engine& engine, plat::GameObject& parent, GunChooserScript& chooser, int slot, const std::string& picture) {
  const float y = kRowY[static_cast<std::size_t>(slot - 1)];
  plat::Image& slotGun = SlotSocket(engine, parent, slot, y, picture);
  (slot == 1 ? chooser.Gun1SpriteSlot : chooser.Gun2SpriteSlot) = &slotGun;
  for (const game::ShopGun& gun : game::GunTable::All()) GunCard(engine, parent, chooser, slot, y, gun, slotGun);
}

// The panel that sells the opening of slot 2.
plat::GameObject& Slot2Sale(plat::Engine& engine, GunChooserScript& chooser) {
  plat::GameObject& panel = GunModal(engine, "slot2Panel", "Second gun slot", "panel_open");
  kit::Picture(engine, "icon", &panel, UiArt("guntab_slots"), Place{Anchor::Centre(), {0.0f, -66.0f}, {72.0f, 72.0f}});
  kit::Text(engine, "text", &panel, "Open it once and carry two guns\ninto every run.", kit::TextStyle::Body,
            Place{Anchor::Centre(), {0.0f, 6.0f}, {480.0f, 60.0f}});
  plat::Button& buy = kit::WideButton(engine, "buySlot2Btn", &panel, std::to_string(game::GunTable::kSlot2Price), kit::ButtonColor::Green,
                                      Place{Anchor::Bottom(), {0.0f, -34.0f}, {220.0f, 64.0f}}, "icon_coin");
  buy.OnClick(chooser, "ActivateSlot2");
  chooser.slot2BuyControl = &buy;
  // The dimmer is returned, not the panel, so that hiding it takes the panel away as well.
  return *panel.Parent();
}

// Slot 2 while closed: a locked socket and the control that opens its sale.
plat::GameObject& LockedSlot2(plat::Engine& engine, plat::GameObject& view, plat::GameObject& sale) {
  // Uses the same row centre and socket place as the open slot 2, so slot 2 does not shift when
  // one replaces the other.
  const float y = kRowY[1];
  plat::GameObject& locked = kit::Element(engine, "slot2Locked", &view, Place{Anchor::Stretch(), {}, {}});
  kit::Text(engine, "slot2Title", &locked, "", kit::TextStyle::Hud, Place{Anchor::Centre(), {kSlotX, y - 86.0f}, {170.0f, 36.0f}})
      .SetPhrase({plat::Tr("SLOT {number}"), {{"number", "2"}}});
  plat::Image& socket = kit::Picture(engine, "slot2", &locked, UiArt("guntab_slot"), Place{Anchor::Centre(), {kSlotX, y}, kSlotSize});
  socket.color = kit::palette::kLockedTint;
  kit::Picture(engine, "lock", &socket.gameObject(), UiArt("icon_lock"), Place{Anchor::Centre(), {0.0f, -6.0f}, {64.0f, 64.0f}});
  plat::Label& pitch = kit::Text(engine, "pitch", &locked, "Open a second slot and carry two guns into every run.", kit::TextStyle::Body,
                                 Place{Anchor::Centre(), {80.0f, y - 28.0f}, {640.0f, 32.0f}});
  // Wider than the sale that opens over it: it steps aside rather than stick out beside the sale.
  auto& aside = locked.AddComponent<kit::HiddenUnderOverlay>();
  aside.overlay = &sale;
  aside.hidden = {&pitch.gameObject()};
  plat::Button& open = kit::WideButton(engine, "openSlot2Btn", &locked, std::to_string(game::GunTable::kSlot2Price), kit::ButtonColor::Orange,
                                       Place{Anchor::Centre(), {80.0f, y + 30.0f}, {220.0f, 64.0f}}, "icon_coin");
  // This only shows the sale. The purchase itself is asked for by the buy control there, which
  // shows the same price constant.
  open.OnClick([&sale] { sale.SetActive(true); });
  return locked;
}

}  // namespace

void BuildGunChooser(plat::Engine& engine, plat::GameObject& view, const GunPanelShared& shared) {
  GunChooserScript& chooser = *shared.chooser;
  for (const game::ShopGun& gun : game::GunTable::All()) chooser.choices[game::GunTable::IndexOf(gun.id)].picture = GunArt(std::string(gun.id));
  kit::Text(engine, "chooserHint", &view, plat::Tr("Tap a gun to put it in the slot"), kit::TextStyle::Body,
            Place{Anchor::Centre(), {80.0f, -198.0f}, {640.0f, 32.0f}});
  SlotRow(engine, view, chooser, 1, UiArt("guntab_empty"));
  // Slot 2's title, socket and cards hang under one object, so the chooser can show or hide the
  // open slot in one step.
  plat::GameObject& open = kit::Element(engine, "slot2Unlocked", &view, Place{Anchor::Stretch(), {}, {}});
  PopWhenShown(open, 0.9f);
  SlotRow(engine, open, chooser, 2, UiArt("guntab_empty"));
  chooser.gun2SlotUnlocked = &open;
  // The sale must exist before the locked stand, which keeps a reference to it. The gun panel also
  // reads this pointer when it sets up its opening state, so that has to happen after this
  // function.
  chooser.gunbuyslot2Panel = &Slot2Sale(engine, chooser);
  chooser.gun2SlotLocked = &LockedSlot2(engine, view, *chooser.gunbuyslot2Panel);
  chooser.audioSource = shared.sound;
  chooser.purchaseSfx = "purchase";
}

}  // namespace scenes::shop::guns
