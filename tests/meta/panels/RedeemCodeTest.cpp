/*
 * Drives a redeem panel built on bare objects and checks what it answers, what it pays and what it
 * saves. A test types into the text field, calls RedeemTheCode and reads the reply from the status
 * label. The code's flag reaches the save file at once, while coins and ducks pass through the
 * wallet's count, so balances are compared only after 0.6 seconds.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CoinDuckManager.h"
#include "core/ManagersFixture.h"
#include "meta/panels/RedeemCode.h"
#include "platform/device/Device.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/TextInput.h"

namespace {

using game::RedeemCode;

// The redeem panel on plain objects, with the build's five codes in the settings.
class RedeemCodeTest : public game_test::ManagersFixture {
 protected:
  RedeemCodeTest() {
    engine().System<plat::Device>().settings().redeemCodes = {"KORIMAL-Q7093XZW", "KORIMAL-J5TOVE", "KORIMAL-PLX8061",
                                                              "KORIMAL-VUGE947", "KORIMAL-ZED5820"};
    Record().CoinAmount = 100;
    Record().DuckAmount = 10;
    plat::GameObject& walletObject = engine().CreateObject("CoinDuckManager");
    walletObject.SetTag("CoinDuckManager");
    walletObject.AddComponent<game::CoinDuckManager>();
    plat::GameObject& panel = engine().CreateObject("redeem");
    redeem_ = &panel.AddComponent<RedeemCode>();
    field_ = &engine().CreateObject("codeInputField", &panel).AddComponent<plat::TextInput>();
    redeem_->codeInputField = field_;
    redeem_->codeStatus = &engine().CreateObject("codeStatus", &panel).AddComponent<plat::Label>("");
    // The first frame runs only now, with the codes, the wallet, the field and the label all in
    // place.
    scene_.Frames(1);
  }
  // Returns a reference to the label's live text, so the next redemption changes it; compare it
  // before calling again.
  const std::string& Redeem(const std::string& typed) {
    field_->SetText(typed);
    redeem_->RedeemTheCode();
    scene_.RealSeconds(0.6);  // the wallet counts, then writes
    return redeem_->codeStatus->text;
  }

  RedeemCode* redeem_ = nullptr;
  plat::TextInput* field_ = nullptr;
};

TEST_F(RedeemCodeTest, EachCodePaysItsCoinsAndDucksOnceAndWritesItsFlag) {
  struct Case {
    const char* code;
    int coins;
    int ducks;
    // A member pointer lets one loop check each code against its own flag.
    SaveBoolean SaveData::*flag;
  };
  const Case cases[] = {
      {"KORIMAL-Q7093XZW", 20000, 5000, &SaveData::code1Redeemed}, {"KORIMAL-J5TOVE", 15000, 1000, &SaveData::code2Redeemed},
      {"KORIMAL-PLX8061", 10000, 500, &SaveData::code3Redeemed},   {"KORIMAL-VUGE947", 5000, 500, &SaveData::code4Redeemed},
      {"KORIMAL-ZED5820", 5000, 500, &SaveData::code5Redeemed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Balances carry over between codes: the first takes 100 coins to 20100, and the second goes
    // on from there to 35100.
    const int coins = Record().CoinAmount;
    const int ducks = Record().DuckAmount;
    // Redeem() is not used here because its wait would hide whether the flag was written before
    // the wallet finished.
    field_->SetText(c.code);
    redeem_->RedeemTheCode();
    EXPECT_EQ(redeem_->codeStatus->text, "Redeem success!");
    EXPECT_TRUE(FileRecord().value().*c.flag);  // the flag is in the file at once
    scene_.RealSeconds(0.6);
    EXPECT_EQ(Record().CoinAmount, coins + c.coins);
    EXPECT_EQ(Record().DuckAmount, ducks + c.ducks);
    EXPECT_EQ(FileRecord().value().CoinAmount, coins + c.coins);
    EXPECT_EQ(FileRecord().value().DuckAmount, ducks + c.ducks);

    EXPECT_EQ(Redeem(c.code), "Your code is already redeemed!");
    EXPECT_EQ(Record().CoinAmount, coins + c.coins);
    EXPECT_EQ(Record().DuckAmount, ducks + c.ducks);
  }
}

TEST_F(RedeemCodeTest, AnythingButAnExactUnusedCodeChangesNothing) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  // Near misses of the first code: wrong case, a space at either end, one character short, the
  // bare prefix. A lone space counts as a wrong code, not as an empty one.
  const Case cases[] = {
      {"", "Code cannot be null"},
      {"korimal-q7093xzw", "Wrong code!"},
      {"Korimal-Q7093XZW", "Wrong code!"},
      {" KORIMAL-Q7093XZW", "Wrong code!"},
      {"KORIMAL-Q7093XZW ", "Wrong code!"},
      {"KORIMAL-Q7093XZ", "Wrong code!"},
      {"KORIMAL-", "Wrong code!"},
      {" ", "Wrong code!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.typed + "'");
    EXPECT_EQ(Redeem(c.typed), c.shown);
    // Still the constructor's balance after each case, since one panel takes them all in turn.
    EXPECT_EQ(Record().CoinAmount, 100);
    EXPECT_EQ(Record().DuckAmount, 10);
    EXPECT_FALSE(Record().code1Redeemed);
  }
  EXPECT_FALSE(FileRecord().value().code1Redeemed);
}

TEST_F(RedeemCodeTest, NoFieldAtAllIsAWrongCode) {
  redeem_->codeInputField = nullptr;
  redeem_->RedeemTheCode();
  EXPECT_EQ(redeem_->codeStatus->text, "Wrong code!");
}

TEST_F(RedeemCodeTest, ASettingWithoutCodesRedeemsNothing) {
  // The fixture's panel has already run a frame with the five codes, so a second one is made after
  // the list is emptied. It shares the field and label, which is why the reply can be read through
  // redeem_.
  engine().System<plat::Device>().settings().redeemCodes.clear();
  plat::GameObject& other = engine().CreateObject("redeemWithoutCodes");
  auto& bare = other.AddComponent<RedeemCode>();
  bare.codeInputField = field_;
  bare.codeStatus = redeem_->codeStatus;
  scene_.Frames(1);
  field_->SetText("KORIMAL-Q7093XZW");
  bare.RedeemTheCode();
  EXPECT_EQ(redeem_->codeStatus->text, "Wrong code!");
  EXPECT_FALSE(Record().code1Redeemed);
}

TEST_F(RedeemCodeTest, TheTypedCodeNeverReachesTheLog) {
  log_.Clear();
  // Covers four outcomes in a row: paid, already redeemed, wrong and empty.
  for (const char* typed : {"KORIMAL-Q7093XZW", "KORIMAL-Q7093XZW", "MY-SECRET-GUESS", ""}) Redeem(typed);
  for (const std::string& line : log_.Lines()) {
    // Searching for the shared prefix also catches a code that is logged only in part.
    EXPECT_EQ(line.find("KORIMAL"), std::string::npos) << line;
    EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
  }
}

}  // namespace
