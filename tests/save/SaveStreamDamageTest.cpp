/*
 * Damages save streams in three ways and checks that SaveStream::Decode still comes back with an
 * answer. One test cuts valid files short, a table makes one chosen fault per case, and a last
 * test applies random edits. The table leans on two helpers: Overwritten patches an encoded record
 * at a byte offset, while Changed edits a TestStream and lays it out again, so the counts around
 * the fault stay consistent. The cut and the table cases must fail with a reason; a random edit
 * may also leave a readable stream.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/save/SaveStream.h"
#include "save/SaveTestStreams.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using save_test::StreamOf;
using save_test::TestStream;

// A failure has two halves: no record at all, not even a partly filled one, and an error text for
// the caller to show.
void ExpectCleanFailure(const Bytes& bytes) {
  const SaveDecodeResult result = SaveStream::Decode(bytes);
  EXPECT_FALSE(result.data);
  EXPECT_FALSE(result.error.empty());
}

// A valid file must end exactly at its message end. The reader passes over bytes after that point,
// so a vector with such a tail would still decode when only the tail is cut, and this test would
// fail.
TEST(SaveStreamDamageTest, EveryTruncationOfAValidFileFails) {
  for (const Bytes& valid : {save_test::ReadVector("new.bin"), save_test::ReadVector("variant-unicode.bin"),
                             SaveStream::Encode(save_test::UnusualRecord())}) {
    // Shows that the whole file decodes first; otherwise the cuts below could fail for a reason
    // that has nothing to do with their length.
    ASSERT_TRUE(SaveStream::Decode(valid).data);
    // Runs from the empty file up to one byte short of the whole, so the last cut removes only the
    // message end.
    for (std::size_t length = 0; length < valid.size(); ++length) {
      SCOPED_TRACE(length);
      ExpectCleanFailure(Bytes(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(length)));
    }
  }
}

// The name becomes the test's name through the generator at the end of the table, so it must be
// unique and made of letters and digits.
struct DamageCase {
  const char* name;
  // A function rather than finished bytes, so a stream is built inside its own test. If Member
  // throws on an unknown name there, that one case fails and the rest still run.
  std::function<Bytes()> bytes;
};

// Starts from the new-save record, which decodes when laid out unchanged, so a failure comes from
// the change alone. Bytes() runs after the change and counts the members afresh: erasing one gives
// a consistent stream of 148, not a wrong count.
Bytes Changed(std::function<void(TestStream&)> change) {
  TestStream stream = StreamOf(SaveData{});
  change(stream);
  return stream.Bytes();
}

// Swaps only the writer of the value. The declared type stays, so a case that needs another
// declaration must set `binary` or `primitive` itself.
void SetValue(TestStream& stream, const char* member, std::function<void(NrbfWriter&)> value) {
  stream.Member(member).value = std::move(value);
}

// A value nested `depth` arrays deep.
void NestedArrays(NrbfWriter& out, int depth) {
  // Each array has length 1 and its only element is the next record, which makes the nesting. Ids
  // start at 100 to stay clear of the root, the library and the texts, which use 1 to 5.
  for (int i = 0; i < depth; ++i) {
    out.Record(NrbfRecord::ArraySingleObject);
    out.Int32(100 + i);
    out.Int32(1);
  }
  out.Record(NrbfRecord::ObjectNull);
}

// Replaces bytes in place and keeps the length, so later offsets stay put. `at` plus the size of
// `with` must lie within the encoded record; nothing here checks it.
Bytes Overwritten(std::size_t at, Bytes with) {
  Bytes bytes = SaveStream::Encode(SaveData{});
  std::copy(with.begin(), with.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  return bytes;
}

class SaveStreamDamageTableTest : public testing::TestWithParam<DamageCase> {};

TEST_P(SaveStreamDamageTableTest, FailsCleanly) { ExpectCleanFailure(GetParam().bytes()); }

INSTANTIATE_TEST_SUITE_P(
    Damaged, SaveStreamDamageTableTest,
    testing::Values(
        DamageCase{"Empty", [] { return Bytes{}; }},
        DamageCase{"NoHeader", [] { return Overwritten(0, {0x0C}); }},
        DamageCase{"OtherFormatVersion", [] { return Overwritten(9, {2}); }},
        DamageCase{"NoRootObject", [] { return Overwritten(1, {7}); }},
        DamageCase{"ZeroFile", [] { return Bytes(3000, 0); }},
        DamageCase{"NoMessageEnd", [] {
          Bytes bytes = SaveStream::Encode(SaveData{});
          // The last byte is the message end, 0x0B. Replacing it keeps the length, so the reader
          // meets a wrong record there and not the end of the input.
          bytes.back() = 0x63;
          return bytes;
        }},
        DamageCase{"MissingMember", [] { return Changed([](TestStream& s) { s.members.erase(s.members.begin() + 5); }); }},
        DamageCase{"MemberGivenTwice", [] { return Changed([](TestStream& s) { s.members.push_back(s.members.front()); }); }},
        DamageCase{"Int32MemberOfAnotherType", [] {
          return Changed([](TestStream& s) {
            // Type and value change together: eight bytes are declared and eight are written, and
            // 200 is the new-save amount. The members after it still line up, which leaves the
            // type as the only thing to object to.
            s.Member("CoinAmount").primitive = NrbfPrimitive::Int64;
            SetValue(s, "CoinAmount", [](NrbfWriter& out) { out.UInt64(200); });
          });
        }},
        DamageCase{"BooleanMemberAsText", [] {
          return Changed([](TestStream& s) {
            s.Member("isGameRated").binary = NrbfBinaryType::String;
            SetValue(s, "isGameRated", [](NrbfWriter& out) {
              out.Record(NrbfRecord::BinaryObjectString);
              out.Int32(50);
              out.String("true");
            });
          });
        }},
        DamageCase{"TextMemberAsNumber", [] {
          return Changed([](TestStream& s) {
            // The member is still declared as text, but the record in its place carries a number
            // with its own type byte.
            SetValue(s, "fishSelected", [](NrbfWriter& out) {
              out.Record(NrbfRecord::MemberPrimitiveTyped);
              out.Byte(static_cast<std::uint8_t>(NrbfPrimitive::Int32));
              out.Int32(1);
            });
          });
        }},
        DamageCase{"ReferenceToNoObject", [] {
          return Changed([](TestStream& s) {
            SetValue(s, "gun2Selected", [](NrbfWriter& out) {
              out.Record(NrbfRecord::MemberReference);
              out.Int32(99);
            });
          });
        }},
        DamageCase{"ReferenceToAnObjectThatIsNoText", [] {
          return Changed([](TestStream& s) {
            SetValue(s, "gun2Selected", [](NrbfWriter& out) {
              out.Record(NrbfRecord::MemberReference);
              // Id 1 does exist, but it is the root record itself, so finding the object is not
              // enough; its kind must be checked too.
              out.Int32(1);
            });
          });
        }},
        DamageCase{"ObjectIdGivenTwice", [] {
          return Changed([](TestStream& s) {
            SetValue(s, "gun2Selected", [](NrbfWriter& out) {
              out.Record(NrbfRecord::BinaryObjectString);
              // Id 3 already belongs to the text of fishSelected.
              out.Int32(3);
              out.String("");
            });
          });
        }},
        DamageCase{"TextLongerThanTheFile", [] {
          return Changed([](TestStream& s) {
            SetValue(s, "fishSelected", [](NrbfWriter& out) {
              out.Record(NrbfRecord::BinaryObjectString);
              out.Int32(3);
              // Seven bits a byte, lowest first: four groups of ones and then 7 give 0x7FFFFFFF,
              // the largest positive 32-bit length, with far fewer bytes behind it.
              for (std::uint8_t b : Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x07}) out.Byte(b);
            });
          });
        }},
        DamageCase{"LengthPrefixOfSixGroups", [] {
          return Changed([](TestStream& s) {
            SetValue(s, "fishSelected", [](NrbfWriter& out) {
              out.Record(NrbfRecord::BinaryObjectString);
              out.Int32(3);
              // The groups add up to a length of just 1, but they take six bytes where a 32-bit
              // length needs five at most. The fault is the form of the prefix, not its value.
              for (std::uint8_t b : Bytes{0x81, 0x80, 0x80, 0x80, 0x80, 0x00}) out.Byte(b);
            });
          });
        }},
        DamageCase{"HugeMemberCount", [] { return Overwritten(17 + 5 + 1 + SaveStream::kLibraryName.size() + 5 + 9, {0xFF, 0xFF, 0xFF, 0x7F}); }},
        DamageCase{"NegativeMemberCount", [] { return Overwritten(17 + 5 + 1 + SaveStream::kLibraryName.size() + 5 + 9, {0xFF, 0xFF, 0xFF, 0xFF}); }},
        DamageCase{"UnknownRecordType", [] {
          return Changed([](TestStream& s) { SetValue(s, "fishSelected", [](NrbfWriter& out) { out.Byte(0x42); }); });
        }},
        DamageCase{"RunOfNullsOverAPrimitiveMember", [] {
          return Changed([](TestStream& s) {
            SetValue(s, "gun2Selected", [](NrbfWriter& out) {
              out.Record(NrbfRecord::ObjectNullMultiple256);
              // The run claims two slots, but gun2Selected is the last of the three texts, so no
              // text member follows to take the second null.
              out.Byte(2);
            });
          });
        }},
        DamageCase{"NestingTooDeep", [] {
          return Changed([](TestStream& s) {
            s.Member("fishSelected").binary = NrbfBinaryType::Object;
            // At nine bytes a level this is about 900 KB of input, deep enough that a reader
            // recursing without a limit could run out of stack.
            SetValue(s, "fishSelected", [](NrbfWriter& out) { NestedArrays(out, 100000); });
          });
        }},
        DamageCase{"ArrayLongerThanTheFile", [] {
          return Changed([](TestStream& s) {
            s.afterRoot = [](NrbfWriter& out) {
              out.Record(NrbfRecord::ArraySinglePrimitive);
              out.Int32(80);
              // Promises nearly 16 GiB of 64-bit values while only the message end follows, so the
              // length has to be held against the bytes left before memory is taken for it.
              out.Int32(0x7FFFFFFF);
              out.Byte(static_cast<std::uint8_t>(NrbfPrimitive::Int64));
            };
          });
        }},
        DamageCase{"ArrayOfHugeRank", [] {
          return Changed([](TestStream& s) {
            s.afterRoot = [](NrbfWriter& out) {
              out.Record(NrbfRecord::BinaryArray);
              out.Int32(80);
              out.Byte(2);
              // The rank says how many lengths follow, and here none do.
              out.Int32(0x7FFFFFFF);
            };
          });
        }},
        DamageCase{"ArrayOfManyElementsAndFewRecords", [] {
          return Changed([](TestStream& s) {
            s.afterRoot = [](NrbfWriter& out) {
              out.Record(NrbfRecord::BinaryArray);
              out.Int32(80);
              out.Byte(2);
              out.Int32(3);
              // Three such lengths multiply to about 2 to the 93rd, more than 64 bits hold. The
              // single null record below then stands for 2147483647 elements in five bytes, so the
              // input's size puts no bound on the count.
              for (int i = 0; i < 3; ++i) out.Int32(0x7FFFFFFF);
              out.Byte(static_cast<std::uint8_t>(NrbfBinaryType::Object));
              out.Record(NrbfRecord::ObjectNullMultiple);
              out.Int32(0x7FFFFFFF);
            };
          });
        }},
        DamageCase{"ClassReusingUnknownMembers", [] {
          return Changed([](TestStream& s) {
            s.afterRoot = [](NrbfWriter& out) {
              out.Record(NrbfRecord::ClassWithId);
              out.Int32(80);
              // Names the object whose member list should be reused, but no class with id 81 came
              // before.
              out.Int32(81);
            };
          });
        }},
        DamageCase{"StrayRecordOutsideObjects", [] {
          return Changed([](TestStream& s) { s.afterRoot = [](NrbfWriter& out) { out.Record(NrbfRecord::ObjectNull); }; });
        }}),
    [](const testing::TestParamInfo<DamageCase>& testCase) { return std::string(testCase.param.name); });

// Random damage of a valid stream: the reader must end every time, with a record or a reason.
TEST(SaveStreamDamageTest, RandomlyDamagedStreamsNeverBreakTheReader) {
  const Bytes valid = SaveStream::Encode(save_test::UnusualRecord());
  // A fixed seed makes the rounds repeat from run to run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937 random(20261223);
  std::uniform_int_distribution<std::size_t> position(0, valid.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255), edits(1, 8), kind(0, 2);
  for (int round = 0; round < 4000; ++round) {
    Bytes bytes = valid;
    for (int edit = edits(random); edit > 0; --edit) {
      // Positions are drawn for the undamaged length, and earlier erasures may have shortened the
      // copy; the remainder brings them back into range. A round starts from a fresh copy and
      // makes at most eight edits.
      const auto at = static_cast<std::ptrdiff_t>(position(random) % bytes.size());
      switch (kind(random)) {
        case 0: bytes[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(byte(random)); break;
        case 1: bytes.insert(bytes.begin() + at, static_cast<std::uint8_t>(byte(random))); break;
        default: bytes.erase(bytes.begin() + at); break;
      }
    }
    const SaveDecodeResult result = SaveStream::Decode(bytes);
    // Exactly one of the two must hold: a record without an error, or an error without a record.
    EXPECT_NE(result.data.has_value(), !result.error.empty());
  }
}

}  // namespace
