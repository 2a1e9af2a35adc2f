#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/SaveData.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class Label;
class TextInput;
}  // namespace plat

namespace game {

class CoinDuckManager;

// The redeem panel: a typed code that matches one of the five codes of the build's settings
// exactly (letter case and spaces count) pays that code's coins and ducks once, marks it used in
// the save record and writes the file. Every outcome is shown in `codeStatus`; nothing changes on a
// failure. The typed text never goes to the log: it may be a real code.
class RedeemCode : public plat::Component {
 public:
  static constexpr std::string_view kWrongCode = "Wrong code!";
  static constexpr std::string_view kEmptyCode = "Code cannot be null";
  static constexpr std::string_view kAlreadyRedeemed = "Your code is already redeemed!";
  static constexpr std::string_view kSuccess = "Redeem success!";

  plat::Ref<plat::TextInput> codeInputField;  // set in the scene
  plat::Ref<plat::Label> codeStatus;          // set in the scene
  // The five codes, from the settings before the first frame (a code the settings lack stays empty
  // and matches nothing: an empty field is turned away first).
  std::string code1, code2, code3, code4, code5;
  plat::Ref<CoinDuckManager> coinDuckMgr;  // found before the first frame ("CoinDuckManager")
  ::SaveData* saveData = nullptr;          // taken before the first frame

  RedeemCode();
  void OnStart() override;

  void RedeemTheCode();

 private:
  struct Reward {
    std::string RedeemCode::*code;
    int coins;
    int ducks;
    SaveBoolean SaveData::*redeemed;
  };
  static const std::array<Reward, 5> kRewards;

  std::string_view Outcome(std::optional<std::string_view> typed);
  void Pay(const Reward& reward);
};

}  // namespace game
