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

void PictureCache::Retire(SDL_Texture* texture) const {
  if (retire) {
    retire(texture);
  } else {
    SDL_DestroyTexture(texture);
  }
}

void PictureCache::Clear() {
  for (auto& [name, entry] : pictures_) {
    if (entry.picture.texture) Retire(entry.picture.texture);
  }
  pictures_.clear();
}

const PictureCache::Picture& PictureCache::Find(std::string_view name) {
  auto found = pictures_.find(name);
  if (found != pictures_.end() && !found->second.letGo && !found->second.reload) return found->second.picture;
  PictureDecoder::Decoded decoded = decoder_->Take(name);
  std::vector<ResizedRows> copies = std::exchange(decoded.copies, {});
  if (found == pictures_.end()) {
    found = pictures_.emplace(std::string(name), Upload(name, std::move(decoded))).first;
  } else {
    if (found->second.picture.texture) Retire(found->second.picture.texture);
    found->second = Upload(name, std::move(decoded));
  }
  // One at a time, each freed as soon as it is a texture.
  for (const ResizedRows& resized : copies) {
    if (takeCopy) {
      takeCopy(found->second.picture, {std::string(name), resized});
    } else {
      SDL_FreeSurface(resized.rows);
    }
  }
  return found->second.picture;
}

const PictureCache::Picture& PictureCache::Known(std::string_view name) {
  const auto found = pictures_.find(name);
  return found != pictures_.end() ? found->second.picture : Find(name);
}

void PictureCache::LetGoOfLarge(std::string_view name) {
  const auto found = pictures_.find(name);
  if (found == pictures_.end()) return;
  const Picture& picture = found->second.picture;
  if (picture.texture && picture.pixels.width * picture.pixels.height >= kLargePixels) LetGo(found->second);
}

void PictureCache::LetGo(Entry& entry) const {
  if (!entry.picture.texture) return;
  Retire(entry.picture.texture);
  entry.picture.texture = nullptr;
  entry.letGo = true;
}

void PictureCache::BeginScene(std::span<const PictureNeed> needs, bool withCopies) {
  for (auto& held : pictures_) {
    const auto named = [&held](const PictureNeed& need) { return need.picture == held.first; };
    if (std::none_of(needs.begin(), needs.end(), named)) LetGo(held.second);
  }
  Preload(needs, withCopies);
}

void PictureCache::Outgrow(std::string_view name, PixelSize drawn) {
  const auto found = pictures_.find(name);
  if (found == pictures_.end()) return;
  const Picture& picture = found->second.picture;
  const bool smaller = picture.pixels.width < picture.width || picture.pixels.height < picture.height;
  if (smaller && (drawn.width > picture.pixels.width || drawn.height > picture.pixels.height)) found->second.reload = true;
}

void PictureCache::Preload(std::span<const PictureNeed> needs, bool withCopies) {
  std::vector<PictureNeed> wanted;
  // A picture let go loads again too: its copies may have been let go since, and a copy is made
  // from the picture. Once drawn through a copy it is let go again. One loaded from a smaller
  // bake loads again when the need has outgrown it (the window was made larger).
  for (const PictureNeed& need : needs) {
    if (std::find(loading_.begin(), loading_.end(), need.picture) != loading_.end()) continue;
    const auto found = pictures_.find(need.picture);
    if (found != pictures_.end() && !found->second.letGo) {
      const Picture& picture = found->second.picture;
      const bool smaller = picture.pixels.width < picture.width || picture.pixels.height < picture.height;
      if (!picture.texture || !smaller || need.CoveredBy(picture.pixels)) continue;
      found->second.reload = true;
    }
    wanted.push_back(need);
    loading_.push_back(need.picture);
  }
  decoder_->Start(wanted, withCopies);
}

bool PictureCache::Loading() {
  decoder_->DecodeNext();
  TakeFinished();
  return !loading_.empty();
}

// In the order they are decoded: a large picture is decoded once the last one was taken.
void PictureCache::FinishLoading() {
  for (TakeFinished(); !loading_.empty(); TakeFinished()) decoder_->WaitForOne(loading_);
}

void PictureCache::TakeFinished() {
  std::erase_if(loading_, [this](const std::string& name) {
    if (!decoder_->Finished(name)) return false;
    Find(name);
    return true;
  });
}

// A picture the decoder freed at once, its copies standing in for it, has no texture and is let
// go from the start.
PictureCache::Entry PictureCache::Upload(std::string_view name, PictureDecoder::Decoded decoded) {
  if (!decoded.found) {
    Log("missing picture " + std::string(name));
    return {};
  }
  const std::uint32_t format = readable_ && decoded.opaque ? opaqueFormat_ : std::uint32_t{SDL_PIXELFORMAT_ARGB8888};
  Picture picture{nullptr, decoded.size.width, decoded.size.height, decoded.bake, decoded.opaque, readable_, format};
  if (!decoded.argb) return {picture, true};
  picture.texture = MakeTexture(*decoded.argb, format);
  PictureDecoder::Free(decoded);  // the texture holds the pixels from here on
  if (!picture.texture) {
    Log("picture " + std::string(name) + " could not be made a texture: " + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(picture.texture, picture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(picture.texture, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return {picture};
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
  SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.pixels.width, picture.pixels.height, 32, pitch,
                                                         SDL_PIXELFORMAT_ARGB8888);
  if (view) {
    use(*view);
    SDL_FreeSurface(view);
  }
  SDL_UnlockTexture(picture.texture);
  return view != nullptr;
}

}  // namespace plat
