/*
 * Walks a binary object stream by recursive descent and keeps only the root object's members and
 * the texts of string objects. ParseStream reads the header, then hands each top-level record to
 * ReadValueRecord, which dispatches on the record code; classes and arrays call it again for their
 * members and elements, one level deeper. All steps share one cursor, so each must consume exactly
 * its own bytes or the next record is misread. A step that fails records its reason through Fail
 * and returns false, and the callers pass that false up to Parse.
 */
#include "core/save/NrbfParser.h"

#include <limits>
#include <utility>

namespace {

// Deeper nesting than this is no save file; the cap keeps the walk's stack small.
constexpr int kMaxDepth = 64;

// Accepts codes 1 to 16 except 4, which has no enumerator. Null (17) and String (18) are left out
// because ReadPrimitive has no way to read them. Callers check a raw byte here before casting it
// to NrbfPrimitive.
bool IsPrimitiveOfMembers(std::uint8_t code) {
  return code >= static_cast<std::uint8_t>(NrbfPrimitive::Boolean) &&
         code <= static_cast<std::uint8_t>(NrbfPrimitive::UInt64) && code != 4;
}

// Relies on the five class records having the consecutive codes 1 to 5.
bool IsClassRecord(NrbfRecord type) {
  return type >= NrbfRecord::ClassWithId && type <= NrbfRecord::ClassWithMembersAndTypes;
}

bool IsArrayRecord(NrbfRecord type) {
  return type == NrbfRecord::BinaryArray || (type >= NrbfRecord::ArraySinglePrimitive &&
                                             type <= NrbfRecord::ArraySingleString);
}

// Bytes of a fixed-size primitive; nothing for Char and Decimal, whose size varies.
std::optional<std::size_t> FixedWidth(NrbfPrimitive type) {
  switch (type) {
    case NrbfPrimitive::Boolean:
    case NrbfPrimitive::Byte:
    case NrbfPrimitive::SByte: return 1;
    case NrbfPrimitive::Int16:
    case NrbfPrimitive::UInt16: return 2;
    case NrbfPrimitive::Int32:
    case NrbfPrimitive::UInt32:
    case NrbfPrimitive::Single: return 4;
    case NrbfPrimitive::Int64:
    case NrbfPrimitive::UInt64:
    case NrbfPrimitive::Double:
    case NrbfPrimitive::TimeSpan:
    case NrbfPrimitive::DateTime: return 8;
    default: return std::nullopt;
  }
}

// Clamps to the largest 64-bit value instead of wrapping, so that huge array dimensions cannot
// multiply into a small, plausible count. The division tests for overflow before it happens, and a
// zero factor still gives zero.
std::uint64_t SaturatingProduct(std::uint64_t a, std::uint64_t b) {
  if (a != 0 && b > std::numeric_limits<std::uint64_t>::max() / a) return std::numeric_limits<std::uint64_t>::max();
  return a * b;
}

}  // namespace

// The parser lives for one call only; its stream or its error is moved out, so exactly one of the
// two is meaningful in the result.
NrbfParseResult NrbfParser::Parse(std::span<const std::uint8_t> bytes) {
  NrbfParser parser(bytes);
  if (!parser.ParseStream()) return {std::nullopt, std::move(parser.error_)};
  return {std::move(parser.stream_), {}};
}

bool NrbfParser::ParseStream() {
  if (!ReadHeader()) return false;
  for (;;) {
    // Peeks rather than reads, because ReadValueRecord must find the record code still unread. The
    // message end and library records are taken here since neither is a value: a library followed
    // directly by the message end would fail inside ReadValueRecord.
    const std::optional<std::uint8_t> next = cursor_.PeekByte();
    if (!next) return Fail("the stream ends before its message end");
    if (*next == static_cast<std::uint8_t>(NrbfRecord::MessageEnd)) break;
    if (*next == static_cast<std::uint8_t>(NrbfRecord::BinaryLibrary)) {
      cursor_.Byte();
      if (!ReadLibrary()) return false;
      continue;
    }
    NrbfValue value;
    std::uint64_t nulls = 0;
    if (!ReadValueRecord(0, value, nulls)) return false;
    // Nulls, references and typed primitives make sense only as members or elements, so at the top
    // level they end the parse.
    if (value.kind != NrbfValue::Kind::Object && value.kind != NrbfValue::Kind::String) {
      return Fail("a record that is no object stands outside any object");
    }
  }
  cursor_.Byte();
  if (!rootFound_) return Fail("the stream holds no object with the root id");
  return true;
}

bool NrbfParser::ReadHeader() {
  // An empty optional is unequal to any code, so empty input fails here as well.
  if (cursor_.Byte() != static_cast<std::uint8_t>(NrbfRecord::SerializedStreamHeader)) {
    return Fail("the stream does not begin with a serialization header");
  }
  // The declarators are evaluated left to right, which matches the order of the fields in the
  // stream.
  const auto root = cursor_.Int32(), header = cursor_.Int32(), major = cursor_.Int32(), minor = cursor_.Int32();
  if (!root || !header || !major || !minor) return Fail("the serialization header is cut short");
  if (*major != kNrbfMajorVersion || *minor != kNrbfMinorVersion) {
    return Fail("the stream has format version " + std::to_string(*major) + "." + std::to_string(*minor));
  }
  rootId_ = *root;
  return true;
}

// The library's id and name are read only to move past them; nothing later looks them up.
bool NrbfParser::ReadLibrary() {
  if (!cursor_.Int32() || !cursor_.StringView()) return Fail("a library record is cut short");
  return true;
}

// Sets `nulls` to 0 for anything that is not null, to 1 for a single null and to the run's length
// otherwise; `value` keeps its Null kind for all nulls. The depth check comes before any byte is
// read, so level 64 is still accepted and level 65 is refused.
bool NrbfParser::ReadValueRecord(int depth, NrbfValue& value, std::uint64_t& nulls) {
  if (depth > kMaxDepth) return Fail("objects nest deeper than " + std::to_string(kMaxDepth));
  std::optional<std::uint8_t> code = cursor_.Byte();
  // A library record may come just before the object that needs it.
  while (code == static_cast<std::uint8_t>(NrbfRecord::BinaryLibrary)) {
    if (!ReadLibrary()) return false;
    code = cursor_.Byte();
  }
  if (!code) return Fail("the stream ends where a record should start");
  value = {};
  nulls = 0;
  const auto type = static_cast<NrbfRecord>(*code);
  switch (type) {
    case NrbfRecord::BinaryObjectString: return ReadStringObject(value);
    case NrbfRecord::MemberReference: {
      const std::optional<std::int32_t> id = cursor_.Int32();
      if (!id) return Fail("a member reference is cut short");
      // The id is stored unresolved, since the object it names may come later in the stream.
      value.kind = NrbfValue::Kind::Reference;
      value.id = *id;
      return true;
    }
    case NrbfRecord::ObjectNull: nulls = 1; return true;
    case NrbfRecord::ObjectNullMultiple256:
    case NrbfRecord::ObjectNullMultiple: {
      const std::optional<std::uint64_t> count =
          type == NrbfRecord::ObjectNullMultiple256 ? cursor_.UnsignedInteger(1) : ReadCount();
      if (!count || *count == 0) return Fail("a run of nulls has no length");
      nulls = *count;
      return true;
    }
    case NrbfRecord::MemberPrimitiveTyped: {
      const std::optional<std::uint8_t> primitive = cursor_.Byte();
      if (!primitive || !IsPrimitiveOfMembers(*primitive)) return Fail("a typed primitive has no valid type");
      return ReadPrimitive(static_cast<NrbfPrimitive>(*primitive), value);
    }
    default: break;
  }
  // Only the kind is reported for a class or an array. Its contents are consumed but not returned
  // through `value`; the root's members reach the stream through ReadMembers.
  value.kind = NrbfValue::Kind::Object;
  if (IsClassRecord(type)) return ReadClass(type, depth);
  if (IsArrayRecord(type)) return ReadArray(type, depth);
  return Fail("unknown record type " + std::to_string(*code));
}

bool NrbfParser::ReadStringObject(NrbfValue& value) {
  const std::optional<std::int32_t> id = cursor_.Int32();
  std::optional<std::string> text = cursor_.String();
  if (!id || !text) return Fail("a string record is cut short");
  if (!RegisterObject(*id)) return false;
  value.kind = NrbfValue::Kind::String;
  value.id = *id;
  value.text = *text;
  // The text is kept twice: in the value for a member that holds the string itself, and under its
  // id for members that refer to it.
  stream_.strings.emplace(*id, std::move(*text));
  return true;
}

// A class either brings its own layout or, as ClassWithId, borrows that of an object read earlier.
// The borrowed case stores just a pointer, which stays valid because adding to the end of a deque
// does not move its elements.
bool NrbfParser::ReadClass(NrbfRecord type, int depth) {
  const std::optional<std::int32_t> id = cursor_.Int32();
  if (!id) return Fail("a class record is cut short");
  const ClassLayout* layout = nullptr;
  if (type == NrbfRecord::ClassWithId) {
    const std::optional<std::int32_t> metadataId = cursor_.Int32();
    if (!metadataId) return Fail("a class record is cut short");
    const auto found = layoutOfObject_.find(*metadataId);
    if (found == layoutOfObject_.end()) return Fail("a class record refers to members of unknown object " + std::to_string(*metadataId));
    layout = found->second;
  } else {
    layout = &layouts_.emplace_back();
    if (!ReadClassLayout(type, layouts_.back())) return false;
  }
  if (!RegisterObject(*id)) return false;
  // Recorded before the members are read, so that a nested object of the same class can already
  // borrow this layout. Objects that borrowed a layout are entered too, and can be referred to in
  // turn.
  layoutOfObject_.emplace(*id, layout);
  return ReadMembers(*layout, *id, depth);
}

bool NrbfParser::ReadClassLayout(NrbfRecord type, ClassLayout& layout) {
  const std::optional<std::string_view> className = cursor_.StringView();
  const std::optional<std::int32_t> count = cursor_.Int32();
  if (!className || !count) return Fail("a class record is cut short");
  // Every member name takes at least one byte.
  if (*count < 0 || static_cast<std::size_t>(*count) > cursor_.Remaining()) return Fail("a class record has an impossible member count");
  const auto memberCount = static_cast<std::size_t>(*count);
  layout.names.reserve(memberCount);
  for (std::size_t i = 0; i < memberCount; ++i) {
    const std::optional<std::string_view> name = cursor_.StringView();
    if (!name) return Fail("a member name is cut short");
    layout.names.push_back(*name);
  }
  const bool typed = type == NrbfRecord::SystemClassWithMembersAndTypes || type == NrbfRecord::ClassWithMembersAndTypes;
  if (typed) {
    layout.types.resize(memberCount);
    // The stream lists the type codes of all members first and their additional information
    // afterwards, in the same order. Merging the two loops would read the second member's code as
    // the first one's information.
    for (MemberType& member : layout.types) {
      const std::optional<std::uint8_t> binary = cursor_.Byte();
      if (!binary || *binary > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) return Fail("a member has no valid type");
      member.binary = static_cast<NrbfBinaryType>(*binary);
    }
    for (MemberType& member : layout.types) {
      if (!ReadAdditionalInfo(member)) return false;
    }
  }
  // These two record kinds end with a library id. It is consumed so that the first member value
  // starts at the right byte.
  const bool inLibrary = type == NrbfRecord::ClassWithMembers || type == NrbfRecord::ClassWithMembersAndTypes;
  if (inLibrary && !cursor_.Int32()) return Fail("a class record is cut short");
  return true;
}

bool NrbfParser::ReadMemberType(MemberType& type) {
  const std::optional<std::uint8_t> binary = cursor_.Byte();
  if (!binary || *binary > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) return Fail("an array has no valid element type");
  type.binary = static_cast<NrbfBinaryType>(*binary);
  return ReadAdditionalInfo(type);
}

// Consumes what follows a type code. Only the primitive type is kept, because it decides how
// values are read; class names and library ids are dropped. The remaining types carry nothing
// extra.
bool NrbfParser::ReadAdditionalInfo(MemberType& type) {
  switch (type.binary) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray: {
      const std::optional<std::uint8_t> primitive = cursor_.Byte();
      if (!primitive || !IsPrimitiveOfMembers(*primitive)) return Fail("a member has no valid primitive type");
      type.primitive = static_cast<NrbfPrimitive>(*primitive);
      return true;
    }
    case NrbfBinaryType::SystemClass:
      if (!cursor_.StringView()) return Fail("a member's class name is cut short");
      return true;
    case NrbfBinaryType::Class:
      if (!cursor_.StringView() || !cursor_.Int32()) return Fail("a member's class is cut short");
      return true;
    default: return true;
  }
}

// Reads one value per layout name, in order. A member typed Primitive is stored as bare bytes
// without a record code; any other member, or every member when the layout has no types, is a full
// record. Values are collected for the root alone and otherwise read and dropped.
bool NrbfParser::ReadMembers(const ClassLayout& layout, std::int32_t id, int depth) {
  const bool isRoot = id == rootId_ && !rootFound_;
  std::vector<NrbfMember> members;
  if (isRoot) members.reserve(layout.names.size());
  std::uint64_t pendingNulls = 0;  // left over from a run of nulls that covers several members
  for (std::size_t i = 0; i < layout.names.size(); ++i) {
    NrbfValue value;
    const bool primitive = !layout.types.empty() && layout.types[i].binary == NrbfBinaryType::Primitive;
    if (pendingNulls > 0) {
      if (primitive) return Fail("a run of nulls covers a primitive member");
      --pendingNulls;
    } else if (primitive) {
      if (!ReadPrimitive(layout.types[i].primitive, value)) return false;
    } else {
      std::uint64_t nulls = 0;
      if (!ReadValueRecord(depth + 1, value, nulls)) return false;
      // The current member uses up the first null. With three members and a run of 3, the first
      // leaves 2 pending and the other two take one each without reading a byte, keeping their
      // default Null value.
      pendingNulls = nulls > 1 ? nulls - 1 : 0;
    }
    if (isRoot) members.push_back({layout.names[i], std::move(value)});
  }
  if (pendingNulls > 0) return Fail("a run of nulls goes past the last member");
  if (isRoot) {
    // Published only after all members were read, so a root that breaks off midway never counts as
    // found.
    stream_.rootMembers = std::move(members);
    rootFound_ = true;
  }
  return true;
}

// Fixed-size values keep their raw bytes without sign extension: an Int32 of -1 gives bits
// 0xFFFFFFFF, to be narrowed by whoever uses it. Char and Decimal vary in length, so they are
// stepped over and only their type is kept.
bool NrbfParser::ReadPrimitive(NrbfPrimitive type, NrbfValue& value) {
  value.kind = NrbfValue::Kind::Primitive;
  value.primitive = type;
  bool read = false;
  if (const std::optional<std::size_t> width = FixedWidth(type)) {
    const std::optional<std::uint64_t> bits = cursor_.UnsignedInteger(*width);
    read = bits.has_value();
    value.bits = bits.value_or(0);
  } else if (type == NrbfPrimitive::Char) {
    read = cursor_.SkipChar();
  } else if (type == NrbfPrimitive::Decimal) {
    read = cursor_.StringView().has_value();
  }
  return read || Fail("a primitive value is cut short");
}

bool NrbfParser::ReadArray(NrbfRecord type, int depth) {
  if (type == NrbfRecord::BinaryArray) return ReadBinaryArray(depth);
  const std::optional<std::int32_t> id = cursor_.Int32();
  const std::optional<std::uint64_t> length = ReadCount();
  if (!id || !length) return Fail("an array record is cut short or has a negative length");
  if (type == NrbfRecord::ArraySinglePrimitive) {
    const std::optional<std::uint8_t> primitive = cursor_.Byte();
    if (!primitive || !IsPrimitiveOfMembers(*primitive)) return Fail("an array has no valid primitive type");
    return RegisterObject(*id) && ReadPrimitiveElements(static_cast<NrbfPrimitive>(*primitive), *length);
  }
  return RegisterObject(*id) && ReadRecordElements(*length, depth);
}

// Handles arrays of any rank by flattening them to one element count: dimensions of 3 and 4 give
// 12 elements. Each dimension needs a four-byte length, which is why the rank is checked against a
// quarter of the bytes left before the loop trusts it.
bool NrbfParser::ReadBinaryArray(int depth) {
  constexpr std::uint8_t kRectangularOffset = 5;
  constexpr std::uint8_t kFirstOffsetType = 3;
  const std::optional<std::int32_t> id = cursor_.Int32();
  const std::optional<std::uint8_t> shape = cursor_.Byte();
  const std::optional<std::int32_t> rank = cursor_.Int32();
  if (!id || !shape || *shape > kRectangularOffset || !rank || *rank < 1 ||
      static_cast<std::size_t>(*rank) > cursor_.Remaining() / 4) {
    return Fail("an array record is cut short or malformed");
  }
  std::uint64_t count = 1;
  for (std::int32_t i = 0; i < *rank; ++i) {
    const std::optional<std::uint64_t> length = ReadCount();
    if (!length) return Fail("an array has a negative or missing length");
    count = SaturatingProduct(count, *length);
  }
  // Shapes 3 to 5 carry one four-byte lower bound per dimension after the lengths; the bounds do
  // not change the element count, so they are skipped.
  if (*shape >= kFirstOffsetType && !cursor_.Skip(4 * static_cast<std::size_t>(*rank))) {
    return Fail("an array's lower bounds are cut short");
  }
  MemberType element;
  if (!ReadMemberType(element) || !RegisterObject(*id)) return false;
  if (element.binary == NrbfBinaryType::Primitive) return ReadPrimitiveElements(element.primitive, count);
  return ReadRecordElements(count, depth);
}

bool NrbfParser::ReadPrimitiveElements(NrbfPrimitive type, std::uint64_t count) {
  const std::size_t width = FixedWidth(type).value_or(1);  // a Char or a Decimal takes a byte or more
  // Dividing the bytes left avoids the overflow that count * width could cause: with 10 bytes left
  // and width 4, at most 2 elements pass. It also guarantees that the cast and product in the skip
  // below fit.
  if (count > cursor_.Remaining() / width) return Fail("an array is longer than the stream");
  if (FixedWidth(type)) return cursor_.Skip(static_cast<std::size_t>(count) * width);
  NrbfValue ignored;
  for (std::uint64_t i = 0; i < count; ++i) {
    if (!ReadPrimitive(type, ignored)) return false;
  }
  return true;
}

// Counts elements rather than records, as one record may stand for a run of nulls. For five
// elements given as a string, a run of 3 and a reference, the count goes 5, 4, 1, 0.
bool NrbfParser::ReadRecordElements(std::uint64_t count, int depth) {
  // Each pass consumes at least one byte, so the loop ends with the stream at the latest.
  while (count > 0) {
    NrbfValue ignored;
    std::uint64_t nulls = 0;
    if (!ReadValueRecord(depth + 1, ignored, nulls)) return false;
    const std::uint64_t covered = nulls > 0 ? nulls : 1;
    if (covered > count) return Fail("a run of nulls goes past the end of an array");
    count -= covered;
  }
  return true;
}

// A negative count and a missing one both come back as nothing, so callers report them with one
// message.
std::optional<std::uint64_t> NrbfParser::ReadCount() {
  const std::optional<std::int32_t> count = cursor_.Int32();
  if (!count || *count < 0) return std::nullopt;
  return static_cast<std::uint64_t>(*count);
}

// Ids must be unique because strings and layouts are looked up by them; a second object under the
// same id would make those lookups ambiguous.
bool NrbfParser::RegisterObject(std::int32_t id) {
  if (!objectIds_.insert(id).second) return Fail("object id " + std::to_string(id) + " is given twice");
  return true;
}

// Keeps the first reason only, so a later failure cannot replace it. The result is false in every
// case, which lets callers write `return Fail(...)`. The offset is where the cursor stands now,
// which may be past the start of the faulty record.
bool NrbfParser::Fail(const std::string& what) {
  if (error_.empty()) error_ = what + ", at byte " + std::to_string(cursor_.Offset());
  return false;
}
