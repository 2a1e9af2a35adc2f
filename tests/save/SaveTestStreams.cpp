/*
 * Builds save streams member by member, independently of SaveStream::Encode, and supplies the
 * records and files the tests compare with. StreamOf walks kSaveFields and turns each field into a
 * TestMember, whose closure writes the value later. A test may then change the members, and
 * Bytes() lays out whatever is there. The ids must fit together: 1 is the root object, 2 the
 * library, and texts count up from 3.
 */
#include "save/SaveTestStreams.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <variant>

#include "core/save/SaveField.h"

namespace save_test {
namespace {

// The value is captured by copy, as in the overloads below, so the member stays usable after the
// record it came from is gone.
TestMember MemberOf(std::string_view name, SaveInt32 value) {
  return {std::string(name), NrbfBinaryType::Primitive, NrbfPrimitive::Int32, [value](NrbfWriter& out) { out.Int32(value); }};
}

TestMember MemberOf(std::string_view name, SaveBoolean value) {
  return {std::string(name), NrbfBinaryType::Primitive, NrbfPrimitive::Boolean,
          [value](NrbfWriter& out) { out.Byte(value ? 1 : 0); }};
}

TestMember MemberOf(std::string_view name, const SaveDateTime& value) {
  return {std::string(name), NrbfBinaryType::Primitive, NrbfPrimitive::DateTime,
          [value](NrbfWriter& out) { out.UInt64(value.raw); }};
}

TestMember MemberOf(std::string_view name, const SaveString& value, std::int32_t& nextId) {
  // The id is fixed here and not when writing, so reordering members later does not renumber them.
  // A null text uses up no id: if the first of three is null, the other two get 3 and 4.
  const std::int32_t id = value ? nextId++ : 0;
  return {std::string(name), NrbfBinaryType::String, NrbfPrimitive::Int32, [value, id](NrbfWriter& out) {
            if (!value) return out.Record(NrbfRecord::ObjectNull);
            out.Record(NrbfRecord::BinaryObjectString);
            out.Int32(id);
            out.String(*value);
          }};
}

}  // namespace

std::vector<std::uint8_t> TestStream::Bytes() const {
  NrbfWriter out;
  out.Record(NrbfRecord::SerializedStreamHeader);
  // The first number names the root object and must equal the id written after the class record
  // type below.
  for (std::int32_t value : {1, -1, 1, 0}) out.Int32(value);
  out.Record(NrbfRecord::BinaryLibrary);
  out.Int32(2);
  out.String(libraryName);
  out.Record(NrbfRecord::ClassWithMembersAndTypes);
  out.Int32(1);
  out.String("SaveData");
  out.Int32(static_cast<std::int32_t>(members.size()));
  // Names, type bytes and extra type details are three separate runs, not one block per member.
  // The third has entries only for primitives and primitive arrays, so a text member adds nothing
  // to it.
  for (const TestMember& member : members) out.String(member.name);
  for (const TestMember& member : members) out.Byte(static_cast<std::uint8_t>(member.binary));
  for (const TestMember& member : members) {
    const bool hasPrimitive = member.binary == NrbfBinaryType::Primitive || member.binary == NrbfBinaryType::PrimitiveArray;
    if (hasPrimitive) out.Byte(static_cast<std::uint8_t>(member.primitive));
  }
  // Refers back to the library record above; the two ids must agree.
  out.Int32(2);
  for (const TestMember& member : members) member.value(out);
  // Optional, and an empty std::function would throw if called.
  if (afterRoot) afterRoot(out);
  out.Record(NrbfRecord::MessageEnd);
  std::vector<std::uint8_t> bytes = out.Take();
  bytes.insert(bytes.end(), trailing.begin(), trailing.end());
  return bytes;
}

// Returns the first match and throws on an unknown name, so a misspelt member fails the test
// instead of leaving the stream unchanged. Adding or erasing members may invalidate the reference.
TestMember& TestStream::Member(std::string_view name) {
  const auto found = std::find_if(members.begin(), members.end(), [name](const TestMember& m) { return m.name == name; });
  if (found == members.end()) throw std::logic_error("no member " + std::string(name));
  return *found;
}

TestStream StreamOf(const SaveData& data) {
  TestStream stream;
  std::int32_t nextId = 3;
  for (const SaveField& field : kSaveFields) {
    std::visit(
        [&](auto member) {
          // Texts alone need the running id, so the choice of overload is made from the member
          // pointer's type at compile time.
          if constexpr (std::is_same_v<decltype(member), SaveString SaveData::*>) {
            stream.members.push_back(MemberOf(field.name, data.*member, nextId));
          } else {
            stream.members.push_back(MemberOf(field.name, data.*member));
          }
        },
        field.member);
  }
  return stream;
}

SaveData UnusualRecord() {
  SaveData data;
  std::int32_t next = 7;
  for (const SaveField& field : kSaveFields) {
    std::visit(
        [&](auto member) {
          auto& value = data.*member;
          using Value = std::remove_reference_t<decltype(value)>;
          // Numbers and texts share one counter, so no two get the same value: the first number
          // met at 7 becomes 7063, one at 8 becomes 8072. Booleans can only be flipped from their
          // default.
          if constexpr (std::is_same_v<Value, SaveInt32>) value = next++ * 1009;
          else if constexpr (std::is_same_v<Value, SaveBoolean>) value = !value;
          else if constexpr (std::is_same_v<Value, SaveString>) value = "text " + std::to_string(next++);
          else value = SaveDateTime::FromTicks(638'000'000'000'000'000, DateTimeKind::Utc);
        },
        field.member);
  }
  return data;
}

std::filesystem::path VectorPath(std::string_view fileName) {
  return std::filesystem::path(DRIFTSCALE_SOURCE_DIR) / "tests" / "save" / "vectors" / fileName;
}

std::vector<std::uint8_t> ReadVector(std::string_view fileName) {
  std::ifstream in(VectorPath(fileName), std::ios::binary);
  // Without this a missing file would read as an empty one, which the damage tests could take for
  // a stream that fails as expected.
  if (!in) throw std::runtime_error("missing test vector " + VectorPath(fileName).string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace save_test
