/*
 * Packs a recorded run into one byte block and unpacks it with checks at each layer. The block
 * holds the magic, a version, a length-prefixed header, the length-prefixed frames and a closing
 * checksum. Reading goes from the outside in: magic, version and checksum must pass before any
 * header field is parsed, and each refusal carries a problem code and a message. Whether a
 * well-formed replay suits this build and its own starting save is a separate question, answered
 * by Playable.
 */
#include "services/replay/ReplayFile.h"

#include <string_view>

#include "platform/device/AtomicFile.h"
#include "services/replay/ReplayBytes.h"

namespace game {
namespace {

constexpr std::string_view kMagic = "DSREPLAY";
constexpr std::size_t kCheckBytes = 8;
// ReadHeader refuses bytes above these two bounds, so an enumerator added after them needs its
// bound moved too.
constexpr std::uint8_t kLastRunner = static_cast<std::uint8_t>(ReplayRunner::Page);
constexpr std::uint8_t kLastEnd = static_cast<std::uint8_t>(ReplayEnd::ProgramClosed);

// The order of the tests matters: Emscripten also defines __clang__, and Clang also defines
// __GNUC__.
std::string Compiler() {
#if defined(__EMSCRIPTEN__)
  return "emscripten " + std::to_string(__EMSCRIPTEN_major__) + "." + std::to_string(__EMSCRIPTEN_minor__) + "." +
         std::to_string(__EMSCRIPTEN_tiny__);
#elif defined(__clang__)
  return "clang " + std::to_string(__clang_major__) + "." + std::to_string(__clang_minor__) + "." +
         std::to_string(__clang_patchlevel__);
#elif defined(__GNUC__)
  return "gcc " + std::to_string(__GNUC__) + "." + std::to_string(__GNUC_MINOR__) + "." + std::to_string(__GNUC_PATCHLEVEL__);
#else
  return "unknown";
#endif
}

std::string Machine() {
#if defined(__wasm32__)
  return "wasm32";
#elif defined(__x86_64__)
  return "x86_64";
#elif defined(__aarch64__)
  return "aarch64";
#else
  return "other";
#endif
}

// ReadHeader takes the fields in exactly this order and form, so a change here needs the same
// change there.
void WriteHeader(const ReplayFile& file, ReplayBytesOut& out) {
  out.Text(file.build);
  out.Byte(static_cast<std::uint8_t>(file.runner));
  out.Varint(file.seed);
  out.Byte(file.flags);
  out.Text(file.startScene);
  out.Bytes(file.startSave);
  out.Word64(file.startSaveHash);
  out.Bytes(file.startPrefs);
  out.Varint(file.languages.size());
  for (const std::string& language : file.languages) out.Text(language);
  out.Text(file.stage);
  out.Varint(file.runFirstFrame);
  out.Varint(file.frameCount);
  out.Byte(static_cast<std::uint8_t>(file.endedBy));
  out.Varint(file.distance);
  out.Varint(file.heights.size());
  int previous = 0;
  for (const int height : file.heights) {
    // Heights are stored as differences from the one before, which keeps small steps short: 100,
    // 103, 101 is written as 100, 3, -2.
    out.Signed(static_cast<std::int64_t>(height) - previous);
    previous = height;
  }
  out.Varint(file.logLines);
  out.Word64(file.logHash);
  out.Word64(file.endRecordHash);
}

// Every field in order; false at the first one that does not read or holds what no writer writes.
bool ReadHeader(ReplayBytesIn& in, ReplayFile& file) {
  const auto build = in.Text();
  const auto runner = in.Byte();
  const auto seed = in.Varint();
  const auto flags = in.Byte();
  const auto scene = in.Text();
  auto save = in.Bytes();
  const auto saveHash = in.Word64();
  auto prefs = in.Bytes();
  std::vector<std::string> languages;
  const auto languageCount = in.Varint();
  // A damaged count cannot keep this loop going, since the first failed read ends it.
  for (std::uint64_t i = 0; languageCount && i < *languageCount && !in.Failed(); ++i) {
    if (auto language = in.Text()) languages.push_back(std::move(*language));
  }
  const auto stage = in.Text();
  const auto first = in.Varint();
  const auto count = in.Varint();
  const auto ended = in.Byte();
  const auto distance = in.Varint();
  const auto heights = in.Varint();
  // Failure is sticky, so this one test covers all the reads above, and it must come first because
  // the others dereference their results. The list of heights is limited to 16,777,216 entries.
  if (in.Failed() || *runner > kLastRunner || *seed > UINT32_MAX || *ended > kLastEnd || *heights > (1u << 24)) {
    return false;
  }
  // The values follow the member order of ReplayFile. The empty and zero ones at the end are the
  // heights, the log fields and the end record's hash, filled in below, and the frames, which
  // ReadReplay adds.
  file = ReplayFile{*build, static_cast<ReplayRunner>(*runner), static_cast<std::uint32_t>(*seed), *flags, *scene,
                    std::move(*save), *saveHash, std::move(*prefs), std::move(languages), *stage, *first, *count,
                    static_cast<ReplayEnd>(*ended), *distance, {}, 0, 0, 0, {}};
  std::int64_t height = 0;
  for (std::uint64_t i = 0; i < *heights; ++i) {
    const auto change = in.Signed();
    if (!change) return false;
    height += *change;
    if (height < INT32_MIN || height > INT32_MAX) return false;
    file.heights.push_back(static_cast<int>(height));
  }
  const auto lines = in.Varint();
  const auto logHash = in.Word64();
  const auto recordHash = in.Word64();
  // Leftover bytes also refuse the header, so its stated length must match its fields exactly.
  if (in.Failed() || !in.AtEnd()) return false;
  file.logLines = *lines;
  file.logHash = *logHash;
  file.endRecordHash = *recordHash;
  return true;
}

ReplayRead Refused(ReplayProblem problem, std::string message) { return {std::nullopt, problem, std::move(message)}; }

}  // namespace

// Compiler version and machine are part of the name, so the same game version built by another
// compiler counts as another build.
std::string ReplayFile::ThisBuild() { return "driftscale " DRIFTSCALE_VERSION " " + Compiler() + " " + Machine(); }

std::vector<std::uint8_t> ReplayFile::Encode() const {
  ReplayBytesOut header;
  WriteHeader(*this, header);
  ReplayBytesOut out;
  out.Raw(std::span(reinterpret_cast<const std::uint8_t*>(kMagic.data()), kMagic.size()));
  out.Varint(kVersion);
  // The header is built in a buffer of its own because its length has to be written before it.
  out.Bytes(header.bytes());
  out.Bytes(frames);
  // The checksum covers everything written so far, magic and lengths included, and is computed
  // before its own eight bytes are appended.
  out.Word64(Fnv1a64(out.bytes()));
  return out.Take();
}

ReplayProblem ReplayFile::Playable() const {
  if (build != ThisBuild()) return ReplayProblem::OtherBuild;
  if (Fnv1a64(startSave) != startSaveHash) return ReplayProblem::StartChanged;
  return ReplayProblem::None;
}

// An empty answer means the replay can be played.
std::string WhyNotPlayable(const ReplayFile& file) {
  switch (file.Playable()) {
    case ReplayProblem::OtherBuild:
      return "it was recorded by another build (" + file.build + "; this is " + ReplayFile::ThisBuild() + ")";
    case ReplayProblem::StartChanged: return "its starting save is not the one it was recorded from";
    default: return {};
  }
}

ReplayRead ReadReplay(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kMagic.size() || std::string_view(reinterpret_cast<const char*>(bytes.data()), kMagic.size()) != kMagic) {
    return Refused(ReplayProblem::NotAReplay, "it is not a replay");
  }
  ReplayBytesIn in(bytes.subspan(kMagic.size()));
  const auto version = in.Varint();
  // Tested ahead of the checksum, so a file from a newer version is reported as such even if the
  // rest of its layout differs.
  if (version && *version > ReplayFile::kVersion) {
    return Refused(ReplayProblem::NewerVersion, "it was made by a newer game (replay version " + std::to_string(*version) + ")");
  }
  const std::string damaged = "it is damaged or cut off";
  // Anything shorter than 16 bytes stops here; the subtraction below relies on that.
  if (!version || *version == 0 || bytes.size() < kMagic.size() + kCheckBytes) return Refused(ReplayProblem::Damaged, damaged);
  const auto body = bytes.first(bytes.size() - kCheckBytes);
  ReplayBytesIn check(bytes.last(kCheckBytes));
  if (check.Word64() != Fnv1a64(body)) return Refused(ReplayProblem::Damaged, damaged);
  // `in` started after the magic, so its offset is the length of the version. A one-byte version
  // puts the first field at 8 + 1 = 9.
  ReplayBytesIn fields(body.subspan(kMagic.size() + in.Offset()));
  const auto headerLength = fields.Varint();
  auto header = headerLength ? fields.Part(*headerLength) : std::nullopt;
  ReplayFile file;
  if (!header || !ReadHeader(*header, file)) return Refused(ReplayProblem::Damaged, damaged);
  auto frames = fields.Bytes();
  // The frames must end exactly where the checksum begins.
  if (!frames || !fields.AtEnd()) return Refused(ReplayProblem::Damaged, damaged);
  file.frames = std::move(*frames);
  return {std::move(file), ReplayProblem::None, {}};
}

ReplayRead ReadReplayFile(const std::filesystem::path& path) {
  const plat::AtomicFile::ReadResult read = plat::AtomicFile::Read(path, ReplayFile::kMostBytes);
  switch (read.state) {
    case plat::AtomicFile::ReadState::Read: return ReadReplay(read.bytes);
    case plat::AtomicFile::ReadState::Missing: return Refused(ReplayProblem::NotAReplay, "there is no such file");
    case plat::AtomicFile::ReadState::TooLarge: return Refused(ReplayProblem::NotAReplay, "it is too large to be a replay");
    // Falls out to the last return, the one message that includes the reader's own error text.
    case plat::AtomicFile::ReadState::Unusable: break;
  }
  return Refused(ReplayProblem::NotAReplay, "it cannot be read (" + read.error + ")");
}

}  // namespace game
