#include "platform/present/render/PictureCache.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/engine/Log.h"

namespace plat {
namespace {

// Pictures of at least this many pixels (a megabyte of memory) are let go once a copy stands in.
constexpr int kLargePixels = 512 * 512;

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::unique_ptr<PictureDecoder> decoder, bool smooth,
                           bool readable, std::uint32_t opaqueFormat)
    : renderer_(renderer), decoder_(std::move(decoder)), smooth_(smooth), readable_(readable), opaqueFormat_(opaqueFormat) {}

PictureCache::~PictureCache() { Clear(); }

void PictureCache::Clear() {
  for (auto& [name, entry] : pictures_) {
    if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
  }
  pictures_.clear();
}

const PictureCache::Picture& PictureCache::Find(std::string_view name) {
  const auto found = pictures_.find(name);
  if (found == pictures_.end()) {
    return pictures_.emplace(std::string(name), Entry{Upload(name, decoder_->Take(name))}).first->second.picture;
  }
  Entry& entry = found->second;
  if (entry.letGo) entry = Entry{Upload(name, decoder_->Take(name))};
  return entry.picture;
}

const PictureCache::Picture& PictureCache::Known(std::string_view name) {
  const auto found = pictures_.find(name);
  return found != pictures_.end() ? found->second.picture : Find(name);
}

void PictureCache::LetGoOfLarge(std::string_view name) {
  const auto found = pictures_.find(name);
  if (found == pictures_.end()) return;
  Picture& picture = found->second.picture;
  if (!picture.texture || picture.width * picture.height < kLargePixels) return;
  SDL_DestroyTexture(picture.texture);
  picture.texture = nullptr;
  found->second.letGo = true;
}

void PictureCache::Preload(std::span<const std::string> names) {
  std::vector<std::string> wanted;
  // A picture let go loads again too: its copies may have been let go since, and a copy is made
  // from the picture. Once drawn through a copy it is let go again.
  for (const auto& name : names) {
    const auto found = pictures_.find(name);
    if ((found == pictures_.end() || found->second.letGo) && std::ranges::find(loading_, name) == loading_.end()) {
      wanted.push_back(name);
    }
  }
  decoder_->Start(wanted);
  loading_.insert(loading_.end(), wanted.begin(), wanted.end());
}

bool PictureCache::Loading() {
  if (loading_.empty()) return false;
  if (!decoder_->Finished(loading_)) return true;
  FinishLoading();
  return false;
}

void PictureCache::FinishLoading() {
  for (const auto& name : loading_) Find(name);
  loading_.clear();
}

PictureCache::Picture PictureCache::Upload(std::string_view name, PictureDecoder::Decoded decoded) const {
  if (!decoded.argb) {
    Log("missing picture " + std::string(name));
    return {};
  }
  const std::uint32_t format = readable_ && decoded.opaque ? opaqueFormat_ : std::uint32_t{SDL_PIXELFORMAT_ARGB8888};
  Picture picture{MakeTexture(*decoded.argb, format), decoded.argb->w, decoded.argb->h, decoded.opaque, readable_, format};
  SDL_FreeSurface(decoded.argb);  // the texture holds the pixels from here on
  if (!picture.texture) {
    Log("picture " + std::string(name) + " could not be made a texture: " + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(picture.texture, picture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(picture.texture, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return picture;
}

// A readable texture is a streaming one in the pictures' own layout (or that layout read without
// its alpha): the software renderer then keeps the very pixels it is filled with, with no
// converted copy beside them.
SDL_Texture* PictureCache::MakeTexture(SDL_Surface& argb, std::uint32_t format) const {
  if (!readable_) return SDL_CreateTextureFromSurface(renderer_, &argb);
  SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, argb.w, argb.h);
  if (texture && SDL_UpdateTexture(texture, nullptr, argb.pixels, argb.pitch) != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

// The software renderer hands out the texture's own pixels when it is locked.
bool PictureCache::ReadPixels(const Picture& picture, const std::function<void(SDL_Surface&)>& use) {
  void* pixels = nullptr;
  int pitch = 0;
  if (!picture.readable || !picture.texture || SDL_LockTexture(picture.texture, nullptr, &pixels, &pitch) != 0) {
    return false;
  }
  SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.width, picture.height, 32, pitch,
                                                         SDL_PIXELFORMAT_ARGB8888);
  if (view) {
    use(*view);
    SDL_FreeSurface(view);
  }
  SDL_UnlockTexture(picture.texture);
  return view != nullptr;
}

}  // namespace plat
