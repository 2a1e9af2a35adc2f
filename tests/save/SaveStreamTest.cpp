/*
 * Checks that SaveStream writes the reference byte layout and reads back what it and other writers
 * produce. Encoding is compared with a reference file and with literal bytes, because a round trip
 * alone would miss a mistake made alike in both directions. Reading is tried on reference files
 * and on streams built by StreamOf, whose members are then replaced, reordered or added to. Most
 * checks go through Decoded, which reports a failed read and hands back a new-save record so that
 * the test can go on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save/SaveField.h"
#include "core/save/SaveJson.h"
#include "core/save/SaveStream.h"
#include "save/SaveTestStreams.h"

namespace {

using save_test::ReadVector;
using save_test::StreamOf;
using Bytes = std::vector<std::uint8_t>;

// The moment the reference files were stamped with: 2026-12-23 10:20:30.1234567, local time.
constexpr SaveDateTime kVectorTime = SaveDateTime::FromTicks(639'336'180'301'234'567, DateTimeKind::Local);

// Fixes the one field that must match the reference files' stamp; the others keep their new-save
// defaults.
SaveData NewRecordAt(SaveDateTime time) {
  SaveData data;
  data.LastOpenTime = time;
  return data;
}

// Gives the text as it stands in a stream: its length in groups of seven bits, then its bytes. For
// a text under 128 bytes the prefix is one byte.
Bytes LengthPrefixed(std::string_view text) {
  NrbfWriter out;
  out.String(text);
  return out.Take();
}

// Tells only that the part occurs somewhere, not where or how often. An empty part counts as found
// in any stream that has bytes.
bool Contains(const Bytes& bytes, const Bytes& part) {
  return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

SaveData Decoded(const Bytes& bytes) {
  SaveDecodeResult result = SaveStream::Decode(bytes);
  // Must be an EXPECT, since the ASSERT macros cannot be used in a function that returns a value.
  // The test is already marked as failed when the default record is handed back.
  EXPECT_TRUE(result.data) << result.error;
  return result.data.value_or(SaveData{});
}

// The reference new save with its library record carrying the game's own library name.
Bytes ReferenceWithOurLibrary() {
  const Bytes reference = ReadVector("new.bin");
  constexpr std::size_t kLibraryName = 17 + 1 + 4;  // header, record type, library id
  // Holds only while the reference name is shorter than 128 bytes; a longer one would need more
  // prefix bytes, and the cut below would land inside the record.
  const std::size_t oldLength = reference[kLibraryName];  // a one-byte length prefix
  Bytes bytes(reference.begin(), reference.begin() + kLibraryName);
  const Bytes name = LengthPrefixed(SaveStream::kLibraryName);
  bytes.insert(bytes.end(), name.begin(), name.end());
  // Skips the prefix and the old name. The prefix is at offset 22, so with an old length of L the
  // copy resumes at 23 + L, at the class record.
  bytes.insert(bytes.end(), reference.begin() + static_cast<std::ptrdiff_t>(kLibraryName + 1 + oldLength), reference.end());
  return bytes;
}

// Compares whole streams byte by byte, so member order, declared types, object ids and default
// values are pinned along with the layout.
TEST(SaveStreamTest, NewRecordIsTheReferenceStreamButForTheLibraryName) {
  EXPECT_EQ(SaveStream::Encode(NewRecordAt(kVectorTime)), ReferenceWithOurLibrary());
}

TEST(SaveStreamTest, NewRecordLayout) {
  const Bytes bytes = SaveStream::Encode(NewRecordAt(kVectorTime));
  // One record type byte and the four 32-bit numbers 1, -1, 1 and 0, lowest byte first: 17 bytes,
  // which is why the library record is looked for at offset 17.
  const Bytes header = {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_TRUE(std::equal(header.begin(), header.end(), bytes.begin()));
  Bytes library = {0x0C, 2, 0, 0, 0};
  const Bytes name = LengthPrefixed(SaveStream::kLibraryName);
  library.insert(library.end(), name.begin(), name.end());
  EXPECT_TRUE(std::equal(library.begin(), library.end(), bytes.begin() + 17));
  // Object id 1, the name with its length of 8, then the member count of 149. A field added to the
  // save changes this count.
  const Bytes classRecord = {0x05, 1, 0, 0, 0, 8, 'S', 'a', 'v', 'e', 'D', 'a', 't', 'a', 149, 0, 0, 0};
  EXPECT_TRUE(Contains(bytes, classRecord));
  // The three texts as string records 3, 4 and 5; slot 2 as the empty text, not as a null.
  EXPECT_TRUE(Contains(bytes, {0x06, 3, 0, 0, 0, 8, 'F', 'i', 's', 'h', 'y', 'B', 'o', 'y'}));
  // The two records stand side by side, so this also pins that gun2Selected comes straight after
  // gun1Selected. The final 0 is the length of the empty text.
  EXPECT_TRUE(Contains(bytes, {0x06, 4, 0, 0, 0, 4, 'g', 'u', 'n', '1', 0x06, 5, 0, 0, 0, 0}));
  EXPECT_EQ(bytes.back(), 0x0B);
  // A loose frame for the size: it notices a lost or doubled block of members without pinning the
  // exact length of the names.
  EXPECT_GT(bytes.size(), 2900u);
  EXPECT_LT(bytes.size(), 3200u);
}

// A plain function pointer is enough here because the cases capture nothing. The change is applied
// to a new-save record inside the test.
struct RoundTripCase {
  const char* name;
  void (*change)(SaveData&);
};

class SaveStreamRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(SaveStreamRoundTripTest, ReadsBackWhatWasWritten) {
  SaveData data = NewRecordAt(kVectorTime);
  GetParam().change(data);
  EXPECT_EQ(Decoded(SaveStream::Encode(data)), data);
}

// Used once with true and once with false, which takes the booleans through both values whatever
// their defaults are.
void SetEveryBoolean(SaveData& data, bool value) {
  for (const SaveField& field : kSaveFields) {
    // The type check has to come first: std::get throws if the field's member pointer is of
    // another kind.
    if (field.Type() == SaveFieldType::Boolean) data.*std::get<SaveBoolean SaveData::*>(field.member) = value;
  }
}

INSTANTIATE_TEST_SUITE_P(
    UnusualValues, SaveStreamRoundTripTest,
    testing::Values(
        RoundTripCase{"NonAsciiText", [](SaveData& d) { d.fishSelected = "Fïsh ✓ 魚 🐟"; }},
        RoundTripCase{"TextPastOneLengthByte", [](SaveData& d) { d.fishSelected = std::string(200, 'x'); }},
        RoundTripCase{"TextPastTwoLengthBytes", [](SaveData& d) { d.gun1Selected = std::string(20000, 'y'); }},
        RoundTripCase{"TextWithNulByte", [](SaveData& d) { d.gun1Selected = std::string("a\0b", 3); }},
        RoundTripCase{"NullTexts", [](SaveData& d) { d.fishSelected.reset(); d.gun1Selected.reset(); d.gun2Selected.reset(); }},
        RoundTripCase{"EmptyTexts", [](SaveData& d) { d.fishSelected = ""; d.gun1Selected = ""; }},
        RoundTripCase{"Int32Extremes", [](SaveData& d) {
          // The ends of the 32-bit range and -1, whose bits are all set, show up a value that
          // loses its sign or its upper bytes on the way.
          d.CoinAmount = std::numeric_limits<SaveInt32>::max();
          d.DuckAmount = std::numeric_limits<SaveInt32>::min();
          d.gamePlayed = -1;
        }},
        RoundTripCase{"EveryBooleanSet", [](SaveData& d) { SetEveryBoolean(d, true); }},
        RoundTripCase{"EveryBooleanClear", [](SaveData& d) { SetEveryBoolean(d, false); }},
        RoundTripCase{"UnspecifiedKind", [](SaveData& d) { d.LastOpenTime = SaveDateTime::FromTicks(1, DateTimeKind::Unspecified); }},
        RoundTripCase{"UtcKind", [](SaveData& d) { d.LastOpenTime = SaveDateTime::FromTicks(0, DateTimeKind::Utc); }},
        RoundTripCase{"AmbiguousLocalKind", [](SaveData& d) {
          // With every tick bit set, a bit that spills between the ticks and the kind beside them
          // changes the value read back.
          d.LastOpenTime = SaveDateTime::FromTicks(SaveDateTime::kTicksMask, DateTimeKind::LocalAmbiguous);
        }},
        RoundTripCase{"EveryFieldChanged", [](SaveData& d) { d = save_test::UnusualRecord(); }}),
    [](const testing::TestParamInfo<RoundTripCase>& testCase) { return std::string(testCase.param.name); });

// Pins the prefix bytes themselves. 200 is 1 * 128 + 72, so 72 goes first with the continuation
// bit, 0xC8, then 1. 20000 splits into 32, 28 and 1, giving 0xA0, 0x9C and 0x01.
TEST(SaveStreamTest, LongTextsCarryMultiByteLengthPrefixes) {
  SaveData data = NewRecordAt(kVectorTime);
  data.fishSelected = std::string(200, 'x');
  data.gun1Selected = std::string(20000, 'y');
  const Bytes bytes = SaveStream::Encode(data);
  EXPECT_TRUE(Contains(bytes, {0x06, 3, 0, 0, 0, 0xC8, 0x01, 'x'}));
  EXPECT_TRUE(Contains(bytes, {0x06, 4, 0, 0, 0, 0xA0, 0x9C, 0x01, 'y'}));
}

// What `dump` prints for a file must be the JSON written beside it, the date's text aside.
void ExpectDumpMatches(const std::string& name) {
  SCOPED_TRACE(name);
  const SaveData data = Decoded(ReadVector(name + ".bin"));
  const Bytes jsonBytes = ReadVector(name + ".json");
  nlohmann::ordered_json expected = nlohmann::ordered_json::parse(jsonBytes.begin(), jsonBytes.end());
  nlohmann::ordered_json dumped = SaveDataToJson(data);
  EXPECT_EQ(dumped["LastOpenTime"]["text"], "2026-12-23T10:20:30.1234567");
  // The text is an addition of the dump that the JSON beside the file does not have, so it is
  // checked above and removed before the comparison.
  dumped["LastOpenTime"].erase("text");
  EXPECT_EQ(dumped, expected);  // ordered: the fields in record order, too
  EXPECT_EQ(Decoded(SaveStream::Encode(data)), data);
}

TEST(SaveStreamTest, ReadsTheReferenceFiles) {
  ExpectDumpMatches("new");
  ExpectDumpMatches("variant-unicode");
}

// Ties the defaults of SaveData to the reference: a changed default shows up here even if encoder
// and decoder agree with each other.
TEST(SaveStreamTest, ReferenceNewFileIsANewRecord) {
  EXPECT_EQ(Decoded(ReadVector("new.bin")), NewRecordAt(kVectorTime));
}

TEST(SaveStreamTest, ReadsATextGivenAsReferenceAndANullObject) {
  save_test::TestStream stream = StreamOf(NewRecordAt(kVectorTime));
  // Two members holding one and the same empty text object, as other writers lay that out.
  stream.Member("gun1Selected").value = [](NrbfWriter& out) {
    out.Record(NrbfRecord::BinaryObjectString);
    out.Int32(40);
    out.String("");
  };
  stream.Member("gun2Selected").value = [](NrbfWriter& out) {
    out.Record(NrbfRecord::MemberReference);
    out.Int32(40);
  };
  stream.Member("fishSelected").value = [](NrbfWriter& out) { out.Record(NrbfRecord::ObjectNull); };
  // The reference points backwards, to an id met one member earlier. Null and empty must stay
  // apart: the null object becomes a missing text, the other two become texts of length 0.
  const SaveData data = Decoded(stream.Bytes());
  EXPECT_EQ(data.gun1Selected, "");
  EXPECT_EQ(data.gun2Selected, "");
  EXPECT_EQ(data.fishSelected, std::nullopt);
}

// A forward reference: id 90 is unknown while the members are read, so the text can be filled in
// only once the later record has been met.
TEST(SaveStreamTest, ReadsAReferenceToAStringRecordAfterTheRootObject) {
  save_test::TestStream stream = StreamOf(NewRecordAt(kVectorTime));
  stream.Member("fishSelected").value = [](NrbfWriter& out) {
    out.Record(NrbfRecord::MemberReference);
    out.Int32(90);
  };
  stream.afterRoot = [](NrbfWriter& out) {
    out.Record(NrbfRecord::BinaryObjectString);
    out.Int32(90);
    out.String("bluetang");
  };
  EXPECT_EQ(Decoded(stream.Bytes()).fishSelected, "bluetang");
}

TEST(SaveStreamTest, ReadsMembersInAnyOrderUnderAnyLibraryName) {
  const SaveData expected = save_test::UnusualRecord();
  save_test::TestStream stream = StreamOf(expected);
  // The numbers and texts of UnusualRecord differ from one another, so assigning them by position
  // and not by name would show. The text ids now arrive as 5, 4, 3.
  std::reverse(stream.members.begin(), stream.members.end());
  stream.libraryName = "x";
  EXPECT_EQ(Decoded(stream.Bytes()), expected);
}

TEST(SaveStreamTest, PassesOverMembersObjectsAndBytesItDoesNotKnow) {
  const SaveData expected = save_test::UnusualRecord();
  save_test::TestStream stream = StreamOf(expected);
  auto extra = [&stream](std::string name, NrbfBinaryType binary, NrbfPrimitive primitive,
                         std::function<void(NrbfWriter&)> value) {
    // Puts each new member at index 40, so the six end up in reverse order among known ones.
    // Skipping any of them by the wrong number of bytes would shift the members that follow.
    stream.members.insert(stream.members.begin() + 40, {std::move(name), binary, primitive, std::move(value)});
  };
  extra("speedBonus", NrbfBinaryType::Primitive, NrbfPrimitive::Double, [](NrbfWriter& out) { out.UInt64(0x3FF0000000000000); });
  // A single character can take more than one byte: these three are the UTF-8 form of one check
  // mark, so its width must come from its first byte.
  extra("letter", NrbfBinaryType::Primitive, NrbfPrimitive::Char, [](NrbfWriter& out) {
    for (std::uint8_t b : Bytes{0xE2, 0x9C, 0x93}) out.Byte(b);
  });
  // This type is carried as text with a length prefix, so it has no fixed width to skip.
  extra("price", NrbfBinaryType::Primitive, NrbfPrimitive::Decimal, [](NrbfWriter& out) { out.String("12.50"); });
  extra("nickname", NrbfBinaryType::String, NrbfPrimitive::Int32, [](NrbfWriter& out) {
    out.Record(NrbfRecord::BinaryObjectString);
    out.Int32(70);
    out.String("Bubbles");
  });
  // The array itself comes after the root object; the member holds only a reference to it.
  extra("scores", NrbfBinaryType::PrimitiveArray, NrbfPrimitive::Int32, [](NrbfWriter& out) {
    out.Record(NrbfRecord::MemberReference);
    out.Int32(71);
  });
  extra("boxed", NrbfBinaryType::Object, NrbfPrimitive::Int32, [](NrbfWriter& out) {
    out.Record(NrbfRecord::MemberPrimitiveTyped);
    out.Byte(static_cast<std::uint8_t>(NrbfPrimitive::Int64));
    out.UInt64(5);
  });
  stream.afterRoot = [](NrbfWriter& out) {
    // The array the "scores" member refers to, then a class of another library with a nested array.
    out.Record(NrbfRecord::ArraySinglePrimitive);
    out.Int32(71);
    out.Int32(3);
    out.Byte(static_cast<std::uint8_t>(NrbfPrimitive::Int32));
    for (std::int32_t score : {10, 20, 30}) out.Int32(score);
    out.Record(NrbfRecord::BinaryLibrary);
    out.Int32(72);
    out.String("Another.Library");
    // This record gives member names but no types, and ends with the library id. The two values
    // that follow must therefore be told apart by their own record types.
    out.Record(NrbfRecord::ClassWithMembers);
    out.Int32(73);
    out.String("Another.Thing");
    out.Int32(2);
    out.String("items");
    out.String("label");
    out.Int32(72);
    out.Record(NrbfRecord::ArraySingleObject);
    out.Int32(74);
    out.Int32(300);
    out.Record(NrbfRecord::ObjectNullMultiple);
    // One record fills 299 of the 300 slots and the string takes the last. Counting records
    // instead of elements would read far past the array.
    out.Int32(299);
    out.Record(NrbfRecord::BinaryObjectString);
    out.Int32(75);
    out.String("last");
    out.Record(NrbfRecord::ObjectNull);
    // A second object of the same class, giving only its values.
    out.Record(NrbfRecord::ClassWithId);
    out.Int32(76);
    out.Int32(73);
    out.Record(NrbfRecord::ObjectNullMultiple256);
    // Two nulls for the two members of class 73, whose count has to be remembered from the first
    // object.
    out.Byte(2);
  };
  stream.trailing = {0xDE, 0xAD, 0xBE, 0xEF};
  EXPECT_EQ(Decoded(stream.Bytes()), expected);
}

TEST(SaveStreamTest, AnyNonZeroBooleanByteIsTrue) {
  save_test::TestStream stream = StreamOf(NewRecordAt(kVectorTime));
  stream.Member("isGameRated").value = [](NrbfWriter& out) { out.Byte(0x02); };
  stream.Member("code1Redeemed").value = [](NrbfWriter& out) { out.Byte(0xFF); };
  const SaveData data = Decoded(stream.Bytes());
  EXPECT_TRUE(data.isGameRated);
  EXPECT_TRUE(data.code1Redeemed);
}

// The kind sits in the top two bits above the ticks, so the loop tries its four values over one
// and the same time. Comparing raw values catches a reader or writer that drops or normalises
// those bits.
TEST(SaveStreamTest, KeepsDateTimeKindBitsAsTheyCame) {
  for (std::uint64_t kind = 0; kind < 4; ++kind) {
    const std::uint64_t raw = (kind << 62) | 639'336'180'301'234'567;
    save_test::TestStream stream = StreamOf(NewRecordAt(kVectorTime));
    stream.Member("LastOpenTime").value = [raw](NrbfWriter& out) { out.UInt64(raw); };
    const SaveData data = Decoded(stream.Bytes());
    EXPECT_EQ(data.LastOpenTime.raw, raw);
    EXPECT_EQ(Decoded(SaveStream::Encode(data)).LastOpenTime.raw, raw);
  }
}

}  // namespace
