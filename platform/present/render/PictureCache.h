#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/present/render/PictureDecoder.h"
#include "platform/present/render/StringHash.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace plat {

// The textures of baked pictures, by name ("art/pickup/coin" is art/pickup/coin.png in the asset
// folder), each loaded the first time it is asked for. A missing picture is logged once and then
// draws nothing. Pixels are kept in 32-bit ARGB, the one layout SDL's software blitters have fast
// paths for.
class PictureCache {
 public:
  struct Picture {
    SDL_Texture* texture = nullptr;  // null when the picture could not be loaded
    int width = 0;
    int height = 0;
    bool opaque = false;             // no pixel lets anything through: drawn without blending
    SDL_Surface* pixels = nullptr;   // kept for resized copies on the software renderer
  };

  // Pictures come from `decoder`'s folder, possibly already decoded. `smooth`: scale linearly
  // (else nearest); `keepPixels`: keep each picture's pixels in memory.
  PictureCache(SDL_Renderer* renderer, std::unique_ptr<PictureDecoder> decoder, bool smooth, bool keepPixels);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  const Picture& Find(std::string_view name);
  // Loads the pictures not loaded yet, decoding them on several threads at once.
  void Preload(std::span<const std::string> names);
  const std::filesystem::path& Folder() const { return decoder_->Folder(); }
  // Forgets every texture (the drawing device was lost); they load again when next asked for.
  void Clear();

 private:
  Picture Upload(std::string_view name, PictureDecoder::Decoded decoded) const;

  SDL_Renderer* renderer_;
  std::unique_ptr<PictureDecoder> decoder_;
  bool smooth_;
  bool keepPixels_;
  std::unordered_map<std::string, Picture, StringHash, std::equal_to<>> pictures_;
};

}  // namespace plat
