#include "platform/present/render/PresizedPictures.h"

#include <SDL.h>

#include <functional>

namespace plat {
namespace {

constexpr int kDrawsBeforeCopy = 3;
constexpr int kCopiesPerFrame = 16;              // spreads the work when a scene starts
constexpr std::uint64_t kKeepFrames = 120;
constexpr std::uint64_t kSweepEveryFrames = 30;
constexpr int kLargestSide = 4096;

}  // namespace

std::size_t PresizedPictures::KeyHash::operator()(const Key& key) const {
  const std::size_t where = std::hash<const void*>{}(key.source);
  const auto size = static_cast<std::size_t>(static_cast<std::uint32_t>(key.width) << 16 ^
                                             static_cast<std::uint32_t>(key.height));
  return where ^ (size * 0x9E3779B97F4A7C15ull);
}

PresizedPictures::~PresizedPictures() { Clear(); }

void PresizedPictures::Clear() {
  for (auto& [key, copy] : copies_) {
    if (copy.texture) SDL_DestroyTexture(copy.texture);
  }
  copies_.clear();
}

SDL_Texture* PresizedPictures::Find(const PictureCache::Picture& picture, int width, int height) {
  if (!picture.pixels || width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return nullptr;
  Copy& copy = copies_[{picture.texture, width, height}];
  copy.lastUsed = frame_;
  if (!copy.texture && ++copy.draws >= kDrawsBeforeCopy && madeThisFrame_ < kCopiesPerFrame) {
    ++madeThisFrame_;
    copy.texture = Make(picture, width, height);
  }
  return copy.texture;
}

SDL_Texture* PresizedPictures::Make(const PictureCache::Picture& picture, int width, int height) const {
  SDL_Surface* resized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!resized) return nullptr;
  SDL_Texture* texture = nullptr;
  if (SDL_SoftStretchLinear(picture.pixels, nullptr, resized, nullptr) == 0) {
    texture = SDL_CreateTextureFromSurface(renderer_, resized);
  }
  SDL_FreeSurface(resized);
  return texture;
}

void PresizedPictures::EndFrame() {
  ++frame_;
  madeThisFrame_ = 0;
  if (frame_ % kSweepEveryFrames != 0) return;
  std::erase_if(copies_, [this](const auto& entry) {
    const Copy& copy = entry.second;
    if (frame_ - copy.lastUsed < kKeepFrames) return false;
    if (copy.texture) SDL_DestroyTexture(copy.texture);
    return true;
  });
}

}  // namespace plat
