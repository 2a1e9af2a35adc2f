#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/NrbfFormat.h"
#include "core/save/NrbfWriter.h"
#include "core/save/SaveData.h"

namespace save_test {

// One member of a hand-built SaveData class record: its name, its type and how its value is written.
struct TestMember {
  std::string name;
  NrbfBinaryType binary = NrbfBinaryType::Primitive;
  NrbfPrimitive primitive = NrbfPrimitive::Int32;  // for Primitive and PrimitiveArray members
  std::function<void(NrbfWriter&)> value;
};

// Lays a stream out the way other writers of the format might: any library name, members in any
// order, extra members, other records after the root object, bytes after the end.
struct TestStream {
  std::vector<TestMember> members;
  std::string libraryName = "Other.Tool, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null";
  std::function<void(NrbfWriter&)> afterRoot;  // records between the root object and the message end
  std::vector<std::uint8_t> trailing;

  std::vector<std::uint8_t> Bytes() const;
  TestMember& Member(std::string_view name);
};

// The 149 members as the game writes them (texts as string records with ids from 3).
TestStream StreamOf(const SaveData& data);

// A record with a value other than the new-save one in every field.
SaveData UnusualRecord();

std::vector<std::uint8_t> ReadVector(std::string_view fileName);
std::filesystem::path VectorPath(std::string_view fileName);

}  // namespace save_test
