/*
 * Checks a typed code against a table of five rewards and pays the one that matches. OnStart has
 * to run first, since it copies the codes out of the settings and fetches the record and wallet
 * used later. RedeemTheCode then reads the field, Outcome picks the message and calls Pay on a
 * fresh match, and the message goes to the status label.
 */
#include "meta/panels/RedeemCode.h"

#include "core/CoinDuckManager.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/TextInput.h"

namespace game {

const std::array<RedeemCode::Reward, 5> RedeemCode::kRewards{{
    {&RedeemCode::code1, 20000, 5000, &SaveData::code1Redeemed},
    {&RedeemCode::code2, 15000, 1000, &SaveData::code2Redeemed},
    {&RedeemCode::code3, 10000, 500, &SaveData::code3Redeemed},
    {&RedeemCode::code4, 5000, 500, &SaveData::code4Redeemed},
    {&RedeemCode::code5, 5000, 500, &SaveData::code5Redeemed},
}};

RedeemCode::RedeemCode() { DefineOperation("RedeemTheCode", [this] { RedeemTheCode(); }); }

void RedeemCode::OnStart() {
  const auto& codes = engine().System<plat::Device>().settings().redeemCodes;
  // With three codes in the settings, code4 and code5 become empty; entries past the fifth are
  // ignored.
  for (std::size_t i = 0; i < kRewards.size(); ++i) this->*kRewards[i].code = i < codes.size() ? codes[i] : "";
  coinDuckMgr = plat::FindComponentWithTag<CoinDuckManager>(engine(), "CoinDuckManager");
  saveData = GlobalManager::Instance->DATA->SaveData();
}

void RedeemCode::RedeemTheCode() {
  std::optional<std::string_view> typed;
  if (codeInputField != nullptr) typed = codeInputField->Text();
  const std::string_view outcome = Outcome(typed);
  if (codeStatus != nullptr) codeStatus->text = std::string(outcome);
}

std::string_view RedeemCode::Outcome(std::optional<std::string_view> typed) {
  if (!typed) return kWrongCode;
  // Has to come before the loop, because an empty text would equal a code that OnStart left empty
  // and pay its reward.
  if (typed->empty()) return kEmptyCode;
  for (const Reward& reward : kRewards) {
    // The first match decides, so if two rows held the same code the later one would not be
    // reached.
    if (*typed != this->*reward.code) continue;
    if (saveData->*reward.redeemed) return kAlreadyRedeemed;
    Pay(reward);
    return kSuccess;
  }
  return kWrongCode;
}

void RedeemCode::Pay(const Reward& reward) {
  saveData->*reward.redeemed = true;
  if (coinDuckMgr != nullptr) {
    coinDuckMgr->AddCoin(reward.coins);
    coinDuckMgr->AddDuck(reward.ducks);
  }
  // Comes last, so the record already carries the redeemed flag when it is written.
  GlobalManager::Instance->DATA->SaveGameData(false);
}

}  // namespace game
