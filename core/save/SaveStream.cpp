/*
 * Turns a SaveData into the bytes of a save stream and back. Encode writes the header, the
 * library, a class record that describes the fields, their values and an end mark, with
 * kSaveFields giving the order throughout. Decode has NrbfParser take the bytes apart, matches the
 * members to the fields by name and converts each value according to its field's type. A stream
 * that does not fit gives a reason and no data, so a half-filled record is not handed out.
 */
#include "core/save/SaveStream.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "core/save/NrbfParser.h"
#include "core/save/NrbfWriter.h"
#include "core/save/SaveField.h"

namespace {

NrbfBinaryType BinaryTypeOf(SaveFieldType type) {
  return type == SaveFieldType::String ? NrbfBinaryType::String : NrbfBinaryType::Primitive;
}

std::optional<NrbfPrimitive> PrimitiveOf(SaveFieldType type) {
  switch (type) {
    case SaveFieldType::Int32: return NrbfPrimitive::Int32;
    case SaveFieldType::Boolean: return NrbfPrimitive::Boolean;
    case SaveFieldType::DateTime: return NrbfPrimitive::DateTime;
    case SaveFieldType::String: break;
  }
  // Strings have no primitive type, and WriteClassRecord relies on the empty result to leave their
  // byte out.
  return std::nullopt;
}

// Writes member values; each text gets its own string record with the next object id.
class ValueWriter {
 public:
  explicit ValueWriter(NrbfWriter& out) : out_(out) {}

  void operator()(SaveInt32 value) { out_.Int32(value); }
  void operator()(SaveBoolean value) { out_.Byte(value ? 1 : 0); }
  void operator()(const SaveDateTime& value) { out_.UInt64(value.raw); }
  void operator()(const SaveString& value) {
    // A null text uses up no id: for "a", null, "b" the two strings get kFirstStringId and
    // kFirstStringId + 1.
    if (!value) {
      out_.Record(NrbfRecord::ObjectNull);
      return;
    }
    out_.Record(NrbfRecord::BinaryObjectString);
    out_.Int32(nextStringId_++);
    out_.String(*value);
  }

 private:
  NrbfWriter& out_;
  // The counter runs across the whole record, so one ValueWriter must write all the fields; a
  // second one would hand out the same ids again.
  std::int32_t nextStringId_ = SaveStream::kFirstStringId;
};

// Describes the members in three passes: all names, then one binary type byte per field, then a
// primitive type byte for the fields that are not strings. The values that follow are written
// without type marks for numbers, Booleans and dates, so a reader depends on this description
// matching them in order and type.
void WriteClassRecord(NrbfWriter& out) {
  out.Record(NrbfRecord::ClassWithMembersAndTypes);
  out.Int32(SaveStream::kRootId);
  out.String("SaveData");
  out.Int32(static_cast<std::int32_t>(kSaveFields.size()));
  for (const SaveField& field : kSaveFields) out.String(field.name);
  for (const SaveField& field : kSaveFields) out.Byte(static_cast<std::uint8_t>(BinaryTypeOf(field.Type())));
  for (const SaveField& field : kSaveFields) {
    if (const auto primitive = PrimitiveOf(field.Type())) out.Byte(static_cast<std::uint8_t>(*primitive));
  }
  out.Int32(SaveStream::kLibraryId);
}

bool IsPrimitive(const NrbfValue& value, NrbfPrimitive type) {
  return value.kind == NrbfValue::Kind::Primitive && value.primitive == type;
}

// Each ReadField takes one member's value into its field, or says it does not fit.
bool ReadField(const NrbfValue& value, const NrbfStream&, SaveInt32& field) {
  if (!IsPrimitive(value, NrbfPrimitive::Int32)) return false;
  // Keeps the low 32 bits and reads them as signed, so 0xFFFFFFFF becomes -1.
  field = static_cast<SaveInt32>(static_cast<std::uint32_t>(value.bits));
  return true;
}

bool ReadField(const NrbfValue& value, const NrbfStream&, SaveBoolean& field) {
  if (!IsPrimitive(value, NrbfPrimitive::Boolean)) return false;
  field = value.bits != 0;
  return true;
}

bool ReadField(const NrbfValue& value, const NrbfStream&, SaveDateTime& field) {
  if (!IsPrimitive(value, NrbfPrimitive::DateTime)) return false;
  // The word is taken whole, kind bits included, so LocalAmbiguous survives here.
  field.raw = value.bits;
  return true;
}

bool ReadField(const NrbfValue& value, const NrbfStream& stream, SaveString& field) {
  switch (value.kind) {
    case NrbfValue::Kind::Null: field.reset(); return true;
    case NrbfValue::Kind::String: field = value.text; return true;
    // A member may point to a string object elsewhere in the stream by its id; an id with no
    // string behind it fails the member. Encode gives each text a record of its own, so shared
    // strings are written out separately when saved again.
    case NrbfValue::Kind::Reference: {
      const auto text = stream.strings.find(value.id);
      if (text == stream.strings.end()) return false;
      field = text->second;
      return true;
    }
    default: return false;
  }
}

using MemberValues = std::array<const NrbfValue*, kSaveFields.size()>;

bool InRecordOrder(const std::vector<NrbfMember>& members) {
  // The sizes are compared first because std::equal takes its length from kSaveFields and would
  // run past the end of a shorter member list.
  return members.size() == kSaveFields.size() &&
         std::equal(kSaveFields.begin(), kSaveFields.end(), members.begin(),
                    [](const SaveField& field, const NrbfMember& member) { return field.name == member.name; });
}

// Finds each field's member by name; the reason when one is missing or given twice. A stream in
// the record's own order, as the game writes it, needs no lookup.
std::optional<std::string> MatchMembers(const std::vector<NrbfMember>& members, MemberValues& values) {
  if (InRecordOrder(members)) {
    // No check for duplicates is needed here: the names equal those of kSaveFields, which are
    // members of one struct and so differ. The pointers aim into `members`, which must outlive
    // `values`.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = &members[i].value;
    return std::nullopt;
  }
  std::unordered_map<std::string_view, const NrbfValue*> byName;
  byName.reserve(members.size());
  for (const NrbfMember& member : members) {
    // emplace does not insert a name that is there already, which shows up a repeat, even of a
    // name that is no field.
    if (!byName.emplace(member.name, &member.value).second) {
      return "the member " + std::string(member.name) + " is given twice";
    }
  }
  // Walks the fields rather than the members, so members with unknown names are ignored, and are
  // gone once the record is encoded again.
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto found = byName.find(kSaveFields[i].name);
    if (found == byName.end()) return "the member " + std::string(kSaveFields[i].name) + " is missing";
    values[i] = found->second;
  }
  return std::nullopt;
}

SaveDecodeResult DecodeStream(std::span<const std::uint8_t> bytes) {
  NrbfParseResult parsed = NrbfParser::Parse(bytes);
  if (!parsed.stream) return {std::nullopt, std::move(parsed.error)};
  // The pointers in `values` and the string lookups refer to this stream, so `parsed` has to stay
  // alive until the last field is read.
  const NrbfStream& stream = *parsed.stream;
  MemberValues values{};
  if (std::optional<std::string> problem = MatchMembers(stream.rootMembers, values)) {
    return {std::nullopt, std::move(*problem)};
  }
  SaveData data;
  for (std::size_t i = 0; i < kSaveFields.size(); ++i) {
    const SaveField& field = kSaveFields[i];
    const bool read =
        std::visit([&](auto member) { return ReadField(*values[i], stream, data.*member); }, field.member);
    if (!read) {
      return {std::nullopt, "the member " + std::string(field.name) + " holds no " +
                                std::string(SaveFieldTypeName(field.Type()))};
    }
  }
  return {std::move(data), {}};
}

}  // namespace

std::vector<std::uint8_t> SaveStream::Encode(const SaveData& data) {
  NrbfWriter out;
  out.Record(NrbfRecord::SerializedStreamHeader);
  out.Int32(kRootId);
  out.Int32(kNrbfHeaderId);
  out.Int32(kNrbfMajorVersion);
  out.Int32(kNrbfMinorVersion);
  out.Record(NrbfRecord::BinaryLibrary);
  out.Int32(kLibraryId);
  out.String(kLibraryName);
  WriteClassRecord(out);
  // Must follow the class record and walk the same table, since values are matched to names by
  // position.
  ValueWriter values(out);
  for (const SaveField& field : kSaveFields) {
    std::visit([&](auto member) { values(data.*member); }, field.member);
  }
  out.Record(NrbfRecord::MessageEnd);
  return out.Take();
}

SaveDecodeResult SaveStream::Decode(std::span<const std::uint8_t> bytes) {
  try {
    return DecodeStream(bytes);
  } catch (const std::exception& error) {  // out of memory: no record, and the reason
    return {std::nullopt, std::string("the stream could not be read: ") + error.what()};
  }
}
