/*
 * Encodes a surface through a custom SDL stream into a byte vector, and only then gives the
 * finished bytes to AtomicFile, first for a temporary file and then to replace the target. A step
 * that fails ends the work with its error text.
 */
#include "platform/present/render/PngFile.h"

#include <SDL_image.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/device/AtomicFile.h"

namespace plat {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The stream only borrows the vector, which must outlive it.
Bytes& BytesOf(SDL_RWops* stream) { return *static_cast<Bytes*>(stream->hidden.unknown.data1); }

// A stream that appends whatever is written to `bytes`; it can only tell where its end is.
SDL_RWops* AppendingStream(Bytes& bytes) {
  SDL_RWops* stream = SDL_AllocRW();
  if (stream == nullptr) return nullptr;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &bytes;
  stream->size = [](SDL_RWops* self) { return static_cast<Sint64>(BytesOf(self).size()); };
  stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    // A zero offset from the current place or the end is how SDL asks for the position; real moves
    // are refused, since writes only append.
    if (offset != 0 || whence == RW_SEEK_SET) return -1;
    return static_cast<Sint64>(BytesOf(self).size());
  };
  stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  stream->write = [](SDL_RWops* self, const void* from, size_t size, size_t count) -> size_t {
    const auto* start = static_cast<const std::uint8_t*>(from);
    BytesOf(self).insert(BytesOf(self).end(), start, start + size * count);
    return count;
  };
  stream->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

}  // namespace

std::string WritePng(SDL_Surface* picture, const std::filesystem::path& file) {
  Bytes png;
  SDL_RWops* stream = AppendingStream(png);
  // The final 1 makes SDL_image close the stream; the bytes stay in `png`.
  if (stream == nullptr || IMG_SavePNG_RW(picture, stream, 1) != 0) {
    return std::string("the picture could not be made into a PNG: ") + SDL_GetError();
  }
  std::string error;
  const std::optional<std::filesystem::path> temp = AtomicFile::WriteTempBeside(file, png, error);
  if (!temp) return error;
  return AtomicFile::Replace(*temp, file);
}

}  // namespace plat
