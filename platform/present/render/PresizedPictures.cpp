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

void PresizedPictures::Clear() {
  for (auto& [name, sizes] : copies_) {
    for (const Copy& copy : sizes) {
      if (copy.made.texture) SDL_DestroyTexture(copy.made.texture);
    }
  }
  copies_.clear();
}

PresizedPictures::Copy& PresizedPictures::CopyOf(std::string_view name, int width, int height) {
  auto found = copies_.find(name);
  if (found == copies_.end()) found = copies_.emplace(std::string(name), std::vector<Copy>{}).first;
  std::vector<Copy>& sizes = found->second;
  for (Copy& copy : sizes) {
    if (copy.width == width && copy.height == height) return copy;
  }
  return sizes.emplace_back(Copy{.width = width, .height = height});
}

PresizedPictures::Resized PresizedPictures::Find(PictureCache& pictures, std::string_view name, int width, int height,
                                                 bool now) {
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return {};
  Copy& copy = CopyOf(name, width, height);
  copy.lastUsed = frame_;
  if (copy.made.texture) return copy.made;
  const bool earned = ++copy.draws >= kDrawsBeforeCopy || now;
  // The first copy of a frame is always made, however large.
  const long long pixels = static_cast<long long>(width) * height;
  if (!earned || (pixelsMadeThisFrame_ > 0 && pixelsMadeThisFrame_ + pixels > kPixelsPerFrame)) return {};
  const PictureCache::Picture& picture = pictures.Find(name);
  if (!picture.readable) return {};
  pixelsMadeThisFrame_ += pixels;
  copy.made = Make(pictures, name, width, height);
  return copy.made;
}

namespace {

bool ClearRow(const SDL_Surface& surface, int y) {
  const auto* row = static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / 4;
  return std::all_of(row, row + surface.w, [](Uint32 pixel) { return (pixel >> 24) == 0u; });
}

}  // namespace

// An opaque picture is resized straight into the copy's own pixels; another one into a picture on
// the side first, whose rows that show something go into the copy. A large picture is let go as
// soon as it is resized, before the copy is made: the two are not held beside the one on the side.
PresizedPictures::Resized PresizedPictures::Make(PictureCache& pictures, std::string_view name, int width,
                                                 int height) const {
  const PictureCache::Picture& picture = pictures.Find(name);
  if (picture.opaque) return {Texture(picture, width, height), 0, height};
  SDL_Surface* resized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!resized) return {};
  bool made = false;
  PictureCache::ReadPixels(picture, [resized, &made](SDL_Surface& from) {
    made = SDL_SoftStretchLinear(&from, nullptr, resized, nullptr) == 0;
  });
  Resized copy;
  if (made) {
    pictures.LetGoOfLarge(name);
    int top = 0;
    int bottom = height;
    while (top < bottom - 1 && ClearRow(*resized, top)) ++top;
    while (bottom - 1 > top && ClearRow(*resized, bottom - 1)) --bottom;
    copy = {SDL_CreateTexture(renderer_, picture.format, SDL_TEXTUREACCESS_STREAMING, width, bottom - top), top, bottom - top};
    const auto* first = static_cast<const Uint8*>(resized->pixels) + top * resized->pitch;
    if (copy.texture && SDL_UpdateTexture(copy.texture, nullptr, first, resized->pitch) != 0) {
      SDL_DestroyTexture(copy.texture);
      copy = {};
    }
    if (copy.texture) SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
  }
  SDL_FreeSurface(resized);
  return copy;
}

// Resized straight into the copy's own pixels: no picture of that size is made on the side. The
// copy has the picture's layout, whose bytes are ARGB8888's (with or without the alpha read).
SDL_Texture* PresizedPictures::Texture(const PictureCache::Picture& picture, int width, int height) const {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, picture.format, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!texture) return nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  bool made = false;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
    if (SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888)) {
      PictureCache::ReadPixels(picture, [into, &made](SDL_Surface& from) {
        made = SDL_SoftStretchLinear(&from, nullptr, into, nullptr) == 0;
      });
      SDL_FreeSurface(into);
    }
    SDL_UnlockTexture(texture);
  }
  if (!made) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  return texture;
}

void PresizedPictures::EndFrame() {
  ++frame_;
  pixelsMadeThisFrame_ = 0;
  if (frame_ % kSweepEveryFrames != 0) return;
  for (auto entry = copies_.begin(); entry != copies_.end();) {
    std::erase_if(entry->second, [this](const Copy& copy) {
      if (frame_ - copy.lastUsed < kKeepFrames) return false;
      if (copy.made.texture) SDL_DestroyTexture(copy.made.texture);
      return true;
    });
    entry = entry->second.empty() ? copies_.erase(entry) : std::next(entry);
  }
}

}  // namespace plat
