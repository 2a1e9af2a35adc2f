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

}  // namespace

PresizedPictures::~PresizedPictures() { Clear(); }

void PresizedPictures::Destroy(const Copy& copy) {
  if (copy.made.texture) SDL_DestroyTexture(copy.made.texture);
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
  if (copy.made.texture) return copy.made;
  const bool earned = ++copy.draws >= kDrawsBeforeCopy || now;
  // The first copy of a frame is always made, however large.
  const long long pixels = static_cast<long long>(width) * height;
  if (!earned || (pixelsMadeThisFrame_ > 0 && pixelsMadeThisFrame_ + pixels > kPixelsPerFrame)) return {};
  const PictureCache::Picture& picture = pictures.Find(name);
  if (!picture.readable) return {};
  pixelsMadeThisFrame_ += pixels;
  copy.made = Make(pictures, name, width, height, piece);
  return copy.made;
}

// An opaque picture, or a piece of one, is resized straight into the copy's own pixels; another
// one into a picture on the side first, whose rows that show something go into the copy. A large
// picture is let go as soon as it is resized, before the copy is made: the two are not held beside
// the one on the side.
PresizedPictures::Resized PresizedPictures::Make(PictureCache& pictures, std::string_view name, int width,
                                                 int height, PicturePiece piece) const {
  const PictureCache::Picture& picture = pictures.Find(name);
  if (picture.opaque || !piece.Whole()) return {Texture(picture, width, height, piece), 0, height};
  ResizedRows resized;
  PictureCache::ReadPixels(picture, [&resized, width, height](SDL_Surface& from) {
    resized = ResizedRows::Make(from, {width, height}, false);
  });
  if (!resized.rows) return {};
  const std::uint32_t format = picture.format;
  pictures.LetGoOfLarge(name);
  const Resized copy = Upload(format, false, resized);
  SDL_FreeSurface(resized.rows);
  return copy;
}

// A texture of the copy's rows that show something, in the picture's layout.
PresizedPictures::Resized PresizedPictures::Upload(std::uint32_t format, bool opaque, const ResizedRows& resized) const {
  Resized copy{SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, resized.size.width, resized.count),
               resized.top, resized.count};
  if (copy.texture && SDL_UpdateTexture(copy.texture, nullptr, resized.rows->pixels, resized.rows->pitch) != 0) {
    SDL_DestroyTexture(copy.texture);
    return {};
  }
  if (copy.texture) SDL_SetTextureBlendMode(copy.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return copy;
}

void PresizedPictures::Adopt(const PictureCache::Picture& picture, PictureCache::Copy copy) {
  if (copy.resized.rows && picture.readable) {
    Copy& into = CopyOf(copy.name, copy.resized.size.width, copy.resized.size.height);
    if (into.made.texture) SDL_DestroyTexture(into.made.texture);
    into.made = Upload(picture.format, picture.opaque, copy.resized);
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
