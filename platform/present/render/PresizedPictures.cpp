#include "platform/present/render/PresizedPictures.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>

namespace plat {
namespace {

constexpr int kDrawsBeforeCopy = 3;
constexpr long long kPixelsPerFrame = 3'000'000;  // spreads the work when a scene starts (some 8 ms)
constexpr std::uint64_t kKeepFrames = 120;
constexpr std::uint64_t kSweepEveryFrames = 30;
constexpr int kLargestSide = 4096;
constexpr long long kInPartsFrom = 512LL * 512;  // smaller copies are one texture
constexpr int kPartSide = 64;                    // the rows of a band, the columns of a cell of a run

enum class Cover { Clear, Opaque, Mixed };

// What the pixels of a cell let through: all of them, none, or some.
Cover CellCover(const SDL_Surface& rows, int x, int y, int w, int h) {
  bool clear = false;
  bool opaque = false;
  for (int row = y; row < y + h; ++row) {
    const auto* pixel = static_cast<const Uint32*>(rows.pixels) + row * rows.pitch / 4 + x;
    for (int column = 0; column < w; ++column) {
      const Uint32 alpha = pixel[column] >> 24;
      if (alpha != 0u && alpha != 255u) return Cover::Mixed;
      (alpha == 0u ? clear : opaque) = true;
      if (clear && opaque) return Cover::Mixed;
    }
  }
  return opaque ? Cover::Opaque : Cover::Clear;
}

}  // namespace

PresizedPictures::~PresizedPictures() { Clear(); }

void PresizedPictures::Destroy(const Copy& copy) {
  if (copy.made.texture) SDL_DestroyTexture(copy.made.texture);
  for (const Part& part : copy.parts) SDL_DestroyTexture(part.texture);
}

void PresizedPictures::Clear() {
  for (auto& [name, sizes] : copies_) std::for_each(sizes.begin(), sizes.end(), Destroy);
  copies_.clear();
}

void PresizedPictures::BeginScene(std::span<const PictureNeed> needs) {
  std::erase_if(copies_, [needs](const auto& entry) {
    const auto named = [&entry](const PictureNeed& need) { return need.picture == entry.first; };
    if (std::any_of(needs.begin(), needs.end(), named)) return false;
    std::for_each(entry.second.begin(), entry.second.end(), Destroy);
    return true;
  });
}

PresizedPictures::Copy& PresizedPictures::CopyOf(std::string_view name, int width, int height, PicturePiece piece) {
  auto found = copies_.find(name);
  if (found == copies_.end()) found = copies_.emplace(std::string(name), std::vector<Copy>{}).first;
  std::vector<Copy>& sizes = found->second;
  for (Copy& copy : sizes) {
    if (copy.width == width && copy.height == height && copy.piece == piece) return copy;
  }
  return sizes.emplace_back(Copy{.width = width, .height = height, .piece = piece});
}

PresizedPictures::Resized PresizedPictures::Find(PictureCache& pictures, std::string_view name, int width, int height,
                                                 bool now, PicturePiece piece) {
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return {};
  Copy& copy = CopyOf(name, width, height, piece);
  copy.lastUsed = frame_;
  copy.made.parts = copy.parts;
  if (copy.made.Made()) return copy.made;
  const bool earned = ++copy.draws >= kDrawsBeforeCopy || now;
  // The first copy of a frame is always made, however large.
  const long long pixels = static_cast<long long>(width) * height;
  if (!earned || (pixelsMadeThisFrame_ > 0 && pixelsMadeThisFrame_ + pixels > kPixelsPerFrame)) return {};
  const PictureCache::Picture& picture = pictures.Find(name);
  if (!picture.readable) return {};
  pixelsMadeThisFrame_ += pixels;
  Make(copy, pictures, name);
  copy.made.parts = copy.parts;
  return copy.made;
}

// An opaque picture, or a piece of one, is resized straight into the copy's own pixels; another
// one into a picture on the side first, whose rows that show something go into the copy. A large
// picture is let go as soon as it is resized, before the copy is made: the two are not held beside
// the one on the side.
void PresizedPictures::Make(Copy& copy, PictureCache& pictures, std::string_view name) const {
  const PictureCache::Picture& picture = pictures.Find(name);
  if (picture.opaque || !copy.piece.Whole()) {
    copy.made = {Texture(picture, copy.width, copy.height, copy.piece), 0, copy.height};
    return;
  }
  ResizedRows resized;
  PictureCache::ReadPixels(picture, [&resized, &copy](SDL_Surface& from) {
    resized = ResizedRows::Make(from, {copy.width, copy.height}, false);
  });
  if (!resized.rows) return;
  const std::uint32_t format = picture.format;
  pictures.LetGoOfLarge(name);
  Upload(copy, format, false, resized);
  SDL_FreeSurface(resized.rows);
}

// The copy's rows that show something, in the picture's layout: one texture, or its parts.
void PresizedPictures::Upload(Copy& copy, std::uint32_t format, bool opaque, const ResizedRows& resized) const {
  Destroy(copy);
  copy.parts.clear();
  copy.made = {nullptr, resized.top, resized.count};
  const SDL_Surface& rows = *resized.rows;
  if (!opaque && static_cast<long long>(rows.w) * rows.h >= kInPartsFrom) {
    UploadParts(copy, format, rows);
    return;
  }
  copy.made.texture = UploadRect(format, rows, 0, 0, rows.w, rows.h);
  if (copy.made.texture) SDL_SetTextureBlendMode(copy.made.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Each band of rows is cut into runs of cells that let the same through; a clear run is left out.
void PresizedPictures::UploadParts(Copy& copy, std::uint32_t format, const SDL_Surface& rows) const {
  for (int y = 0; y < rows.h; y += kPartSide) {
    const int h = std::min(kPartSide, rows.h - y);
    for (int x = 0; x < rows.w;) {
      const Cover cover = CellCover(rows, x, y, std::min(kPartSide, rows.w - x), h);
      int end = std::min(x + kPartSide, rows.w);
      while (end < rows.w && CellCover(rows, end, y, std::min(kPartSide, rows.w - end), h) == cover) {
        end = std::min(end + kPartSide, rows.w);
      }
      if (cover != Cover::Clear) {
        SDL_Texture* texture = UploadRect(format, rows, x, y, end - x, h);
        if (!texture) {
          Destroy(copy);
          copy.parts.clear();
          copy.made = {};
          return;
        }
        const bool opaque = cover == Cover::Opaque;
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        copy.parts.push_back({texture, x, y, end - x, h, opaque});
      }
      x = end;
    }
  }
  copy.made.inParts = true;
  copy.made.parts = copy.parts;
}

// A texture of the rectangle x, y, w, h of `rows`, in `format`; null when it cannot be made.
SDL_Texture* PresizedPictures::UploadRect(std::uint32_t format, const SDL_Surface& rows, int x, int y, int w,
                                          int h) const {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, w, h);
  const auto* first = static_cast<const Uint8*>(rows.pixels) + y * rows.pitch + x * 4;
  if (texture && SDL_UpdateTexture(texture, nullptr, first, rows.pitch) != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

void PresizedPictures::Adopt(const PictureCache::Picture& picture, PictureCache::Copy copy) {
  if (copy.resized.rows && picture.readable) {
    Copy& into = CopyOf(copy.name, copy.resized.size.width, copy.resized.size.height);
    Upload(into, picture.format, picture.opaque, copy.resized);
    into.draws = kDrawsBeforeCopy;
    into.lastUsed = frame_;
  }
  SDL_FreeSurface(copy.resized.rows);
}

// Resized straight into the copy's own pixels: no picture of that size is made on the side. The
// copy has the picture's layout, whose bytes are ARGB8888's (with or without the alpha read). A
// whole picture is resized smoothly, a piece to the nearest pixel.
SDL_Texture* PresizedPictures::Texture(const PictureCache::Picture& picture, int width, int height, PicturePiece piece) const {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, picture.format, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!texture) return nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  bool made = false;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
    if (SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888)) {
      PictureCache::ReadPixels(picture, [into, &made, piece](SDL_Surface& from) {
        const SDL_Rect part{piece.x, piece.y, piece.w, piece.h};
        made = piece.Whole() ? SDL_SoftStretchLinear(&from, nullptr, into, nullptr) == 0
                             : SDL_SoftStretch(&from, &part, into, nullptr) == 0;
      });
      SDL_FreeSurface(into);
    }
    SDL_UnlockTexture(texture);
  }
  if (!made) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, picture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return texture;
}

void PresizedPictures::EndFrame(bool worldDrawn) {
  pixelsMadeThisFrame_ = 0;
  if (!worldDrawn) return;
  ++frame_;
  if (frame_ % kSweepEveryFrames != 0) return;
  for (auto entry = copies_.begin(); entry != copies_.end();) {
    std::erase_if(entry->second, [this](const Copy& copy) {
      if (frame_ - copy.lastUsed < kKeepFrames) return false;
      Destroy(copy);
      return true;
    });
    entry = entry->second.empty() ? copies_.erase(entry) : std::next(entry);
  }
}

}  // namespace plat
