#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/save/NrbfCursor.h"
#include "core/save/NrbfFormat.h"

// One member value as the stream gives it.
struct NrbfValue {
  enum class Kind : std::uint8_t { Null, Primitive, String, Reference, Object };

  Kind kind = Kind::Null;
  NrbfPrimitive primitive = NrbfPrimitive::Null;  // Primitive: its type
  std::uint64_t bits = 0;                          // Primitive of up to 8 bytes: its bytes, lowest first
  std::string text;                                // String: the text
  std::int32_t id = 0;                             // String: its object id; Reference: the id referred to
};

struct NrbfMember {
  std::string_view name;  // within the parsed bytes
  NrbfValue value;
};

// What a reader of one record needs from a stream: the root object's members and the text of
// every string object, by id, so that members referring to a string can be resolved. Member names
// are views into the parsed bytes, so a stream is used while those bytes are kept.
struct NrbfStream {
  std::vector<NrbfMember> rootMembers;
  std::unordered_map<std::int32_t, std::string> strings;
};

struct NrbfParseResult {
  std::optional<NrbfStream> stream;
  std::string error;  // why there is no stream
};

// Walks a whole stream, header to message end, over every record kind of the format, so that
// objects the save record does not know (extra members, nested objects, arrays) are passed over
// rather than refused. The walk is bounded: every count and length is checked against the bytes
// that are left, every record consumes at least one byte and nesting is capped, so any input ends
// in a stream or a reason, quickly.
class NrbfParser {
 public:
  static NrbfParseResult Parse(std::span<const std::uint8_t> bytes);

 private:
  struct MemberType {
    NrbfBinaryType binary = NrbfBinaryType::Object;
    NrbfPrimitive primitive = NrbfPrimitive::Null;  // for Primitive and PrimitiveArray
  };
  struct ClassLayout {
    std::vector<std::string_view> names;  // within the parsed bytes
    std::vector<MemberType> types;  // empty when the class record gives no types
  };

  explicit NrbfParser(std::span<const std::uint8_t> bytes) : cursor_(bytes) {}

  bool ParseStream();
  bool ReadHeader();
  bool ReadLibrary();
  // One record standing for a value; `nulls` is how many null values it stands for.
  bool ReadValueRecord(int depth, NrbfValue& value, std::uint64_t& nulls);
  bool ReadStringObject(NrbfValue& value);
  bool ReadClass(NrbfRecord type, int depth);
  bool ReadClassLayout(NrbfRecord type, ClassLayout& layout);
  bool ReadMemberType(MemberType& type);
  bool ReadAdditionalInfo(MemberType& type);
  bool ReadMembers(const ClassLayout& layout, std::int32_t id, int depth);
  bool ReadPrimitive(NrbfPrimitive type, NrbfValue& value);
  bool ReadArray(NrbfRecord type, int depth);
  bool ReadBinaryArray(int depth);
  bool ReadPrimitiveElements(NrbfPrimitive type, std::uint64_t count);
  bool ReadRecordElements(std::uint64_t count, int depth);
  std::optional<std::uint64_t> ReadCount();
  bool RegisterObject(std::int32_t id);
  bool Fail(const std::string& what);

  NrbfCursor cursor_;
  std::int32_t rootId_ = 0;
  bool rootFound_ = false;
  std::deque<ClassLayout> layouts_;  // a deque: nested classes add layouts while one is in use
  std::unordered_map<std::int32_t, const ClassLayout*> layoutOfObject_;
  std::unordered_set<std::int32_t> objectIds_;
  NrbfStream stream_;
  std::string error_;
};
