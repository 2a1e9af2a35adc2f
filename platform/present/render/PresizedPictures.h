#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "platform/present/render/PictureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace plat {

// Copies of pictures made at the exact pixel size they are drawn at. SDL's software renderer
// scales a picture several times slower than it copies one, and sprites are drawn at the same
// size frame after frame, so after a few draws at one size the picture gets a smoothly resized
// copy of that size. Sizes that keep changing (a sprite growing) never earn one; copies not drawn
// for a while are let go.
class PresizedPictures {
 public:
  explicit PresizedPictures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~PresizedPictures();
  PresizedPictures(const PresizedPictures&) = delete;
  PresizedPictures& operator=(const PresizedPictures&) = delete;

  // The copy of `picture` at width x height, or null when there is none (yet).
  SDL_Texture* Find(const PictureCache::Picture& picture, int width, int height);
  // Once per frame.
  void EndFrame();
  void Clear();

 private:
  struct Key {
    const SDL_Texture* source;
    int width;
    int height;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Copy {
    SDL_Texture* texture = nullptr;
    int draws = 0;
    std::uint64_t lastUsed = 0;
  };

  SDL_Texture* Make(const PictureCache::Picture& picture, int width, int height) const;

  SDL_Renderer* renderer_;
  std::unordered_map<Key, Copy, KeyHash> copies_;
  std::uint64_t frame_ = 0;
  int madeThisFrame_ = 0;
};

}  // namespace plat
