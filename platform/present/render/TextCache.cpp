/*
 * Turns texts into textures and keeps them under a key built from all that affects their look.
 * Find, FindComposed and Extent share one path: Key fills key_, Held looks for a kept entry, and
 * on a miss the result of Render, Compose or Measure goes through Keep. Failed and empty results
 * are kept too, so they are not tried anew each frame. EndFrame moves the frame count on and
 * sweeps out old entries, so a returned reference is good only until a sweep or Clear removes its
 * entry.
 */
#include "platform/present/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace plat {
namespace {

constexpr std::uint64_t kKeepFrames = 120;       // a text not drawn for two seconds is let go
constexpr std::size_t kSweepAbove = 64;          // ... once there are more than this many
// A sweep walks the whole map, so it runs only on every 30th frame; while more than 64 entries are
// kept, an unused one goes 120 to 149 frames after its last use.
constexpr std::uint64_t kSweepEveryFrames = 30;

int WrapAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Centre: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

// A picture being composed from copies of a text, its colours premultiplied by its coverage: laying
// each copy over the others here gives what blending them onto a screen one after another gives.
struct Layers {
  int width = 0;
  int height = 0;
  std::vector<std::array<float, 4>> pixels;  // red, green, blue (premultiplied), coverage

  // The pixels start as zeros, which is fully clear, so the first copy lands on nothing.
  Layers(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {}

  // The white text's coverage, in the copy's colour, over what is there; `x`, `y` its top left.
  void Over(const SDL_Surface& white, const TextCache::Copy& copy, int x, int y) {
    // Nothing is checked against the edges here: the caller must make the layers large enough for
    // the white surface at this offset.
    const float strength = static_cast<float>(copy.color[3]) / 255.0f;
    const std::array<float, 3> colour{copy.color[0] / 255.0f, copy.color[1] / 255.0f, copy.color[2] / 255.0f};
    for (int row = 0; row < white.h; ++row) {
      // The pitch counts bytes and may exceed the width of the pixels, so the row is found in
      // bytes before the cast.
      const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(white.pixels) + row * white.pitch);
      auto* to = &pixels[static_cast<std::size_t>(y + row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
      for (int column = 0; column < white.w; ++column) {
        // Coverage is the top byte, which holds only for ARGB8888. A coverage of 128 in a copy of
        // alpha 128 gives about 0.5 * 0.5 = 0.25.
        const float a = static_cast<float>(from[column] >> 24) / 255.0f * strength;
        if (a <= 0.0f) continue;
        auto& pixel = to[column];
        // Half-covering red over solid blue gives red 0.5, blue 0.5 and coverage 1.
        for (std::size_t c = 0; c < 3; ++c) pixel[c] = colour[c] * a + pixel[c] * (1.0f - a);
        pixel[3] = a + pixel[3] * (1.0f - a);
      }
    }
  }

  // Straight colours, as SDL blends them.
  SDL_Surface* Surface() const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    for (int row = 0; row < height; ++row) {
      auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + row * surface->pitch);
      for (int column = 0; column < width; ++column) {
        const auto& pixel = pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)];
        const float a = pixel[3];
        // Dividing by the coverage undoes the premultiplying, since SDL's blending multiplies by
        // alpha again: red 0.25 at coverage 0.5 becomes 0.5, stored as 128. A clear pixel has
        // nothing to divide by and becomes 0.
        const auto channel = [a](float premultiplied) {
          return a > 0.0f ? static_cast<Uint32>(std::lround(std::clamp(premultiplied / a, 0.0f, 1.0f) * 255.0f)) : 0u;
        };
        const Uint32 alpha = static_cast<Uint32>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
        to[column] = alpha << 24 | channel(pixel[0]) << 16 | channel(pixel[1]) << 8 | channel(pixel[2]);
      }
    }
    return surface;
  }
};

Layers Composed(const SDL_Surface& white, std::span<const TextCache::Copy> copies, int minX, int minY, int width,
                int height) {
  Layers layers(width, height);
  // Taking off the smallest offsets puts the leftmost and topmost copies at column and row 0, so
  // no index is negative.
  for (const TextCache::Copy& copy : copies) layers.Over(white, copy, copy.dx - minX, copy.dy - minY);
  return layers;
}

}  // namespace

// If SDL_ttf does not start, the cache still works: Font gives null and texts come out empty.
TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontFolder)
    : renderer_(renderer), fontFolder_(std::move(fontFolder)), ttfReady_(TTF_Init() == 0) {
  if (!ttfReady_) Log(std::string("text is off: ") + TTF_GetError());
}

// Textures go first, so the renderer must still exist here, and fonts are closed before TTF_Quit,
// which ends the library they belong to.
TextCache::~TextCache() {
  Clear();
  for (const OpenFont& open : fonts_) {
    if (open.font) TTF_CloseFont(open.font);
  }
  if (ttfReady_) TTF_Quit();
}

void TextCache::Clear() {
  for (auto& [key, text] : texts_) {
    if (text.texture) SDL_DestroyTexture(text.texture);
  }
  texts_.clear();
}

TTF_Font* TextCache::Font(int pixels, bool bold) {
  OpenFont& open = fonts_[bold ? 1 : 0];
  if (!open.tried && ttfReady_) {
    // Set before the result is known, so a missing file is looked for once per weight and not at
    // each new text.
    open.tried = true;
    const auto file = fontFolder_ / (bold ? "Quicksand-Bold.ttf" : "Quicksand-Medium.ttf");
    open.font = TTF_OpenFont(file.c_str(), pixels);
    open.pixels = pixels;
    if (!open.font && !fontMissingLogged_) {
      fontMissingLogged_ = true;
      Log("missing font " + file.string());
    }
  }
  // The recorded size changes only if SDL_ttf accepted the new one; otherwise null is returned
  // rather than a font at the wrong size. The font is shared, so the next call for this weight may
  // resize it.
  if (open.font && open.pixels != pixels && TTF_SetFontSize(open.font, pixels) == 0) open.pixels = pixels;
  return open.font && open.pixels == pixels ? open.font : nullptr;
}

// Also changes the caller's align: a text of one line becomes Left, so the same label asked for as
// Left and as Centre shares one entry. Sizes are rounded and held to 1 to 512, so 23.6 and 24
// share one too.
int TextCache::Key(std::string_view text, float size, bool bold, TextAlign& align) {
  // Alignment only changes how the lines of a text lie against each other.
  if (text.find('\n') == std::string_view::npos) align = TextAlign::Left;
  const int pixels = std::clamp(static_cast<int>(std::lround(size)), 1, 512);
  char number[16];
  const auto written = std::to_chars(number, number + sizeof number, pixels).ptr;
  key_.assign(text);
  // The zero byte parts the text from the size; without it "Lv 1" at 24 and "Lv 12" at 4 would
  // both begin "Lv 124".
  key_.push_back('\0');
  key_.append(number, written);
  key_.push_back(bold ? 'b' : 'r');
  key_.push_back(static_cast<char>('0' + WrapAlign(align)));
  return pixels;
}

TextCache::Text* TextCache::Held() {
  const auto found = texts_.find(key_);
  if (found == texts_.end()) return nullptr;
  found->second.lastUsed = frame_;
  return &found->second;
}

// Stores under key_ as it stands, so nothing may change key_ between the look-up that missed and
// this call.
const TextCache::Text& TextCache::Keep(Text made) {
  made.lastUsed = frame_;
  return texts_.emplace(key_, made).first->second;
}

const TextCache::Text& TextCache::Find(std::string_view text, float size, bool bold, TextAlign align) {
  const int pixels = Key(text, size, bold, align);
  if (const Text* held = Held()) return *held;
  return Keep(Render(text, pixels, bold, align));
}

const TextCache::Text& TextCache::FindComposed(std::string_view text, float size, bool bold, TextAlign align,
                                               std::span<const Copy> copies) {
  const int pixels = Key(text, size, bold, align);
  // Keeps a composed text apart from the plain one. The copies follow in order, because another
  // order would layer them differently.
  key_.push_back('c');
  for (const Copy& copy : copies) {
    key_.append(reinterpret_cast<const char*>(copy.color.data()), copy.color.size());
    key_.append(reinterpret_cast<const char*>(&copy.dx), sizeof copy.dx);
    key_.append(reinterpret_cast<const char*>(&copy.dy), sizeof copy.dy);
  }
  if (const Text* held = Held()) return *held;
  return Keep(Compose(text, pixels, bold, align, copies));
}

const TextCache::Text& TextCache::Extent(std::string_view text, float size, bool bold, TextAlign align) {
  const int pixels = Key(text, size, bold, align);
  // This entry has a size but no texture, so it must not be found by Find under the plain key.
  key_.push_back('w');
  if (const Text* held = Held()) return *held;
  return Keep(Measure(text, pixels, bold, align));
}

TextCache::Text TextCache::Measure(std::string_view text, int pixels, bool bold, TextAlign align) {
  Text measured;
  TTF_Font* font = text.empty() ? nullptr : Font(pixels, bold);
  if (!font) return measured;
  if (text.find('\n') != std::string_view::npos) {
    // TTF_SizeUTF8 measures a single line, so a text with line breaks is rendered, its size read
    // and the surface dropped.
    SDL_Surface* surface = RenderWhite(text, pixels, bold, align);
    if (surface) {
      measured.width = surface->w;
      measured.height = surface->h;
      SDL_FreeSurface(surface);
    }
    return measured;
  }
  if (TTF_SizeUTF8(font, std::string(text).c_str(), &measured.width, &measured.height) != 0) return {};
  return measured;
}

// The caller owns the surface and must free it; null means an empty text, no font or a failed
// render.
SDL_Surface* TextCache::RenderWhite(std::string_view text, int pixels, bool bold, TextAlign align) {
  TTF_Font* font = text.empty() ? nullptr : Font(pixels, bold);
  if (!font) return nullptr;
  const std::string line(text);  // SDL_ttf wants a terminated string
  // The alignment is stored in the shared font, so it is set before each render. The wrap width of
  // 0 below breaks lines only at "\n".
  TTF_SetFontWrappedAlign(font, WrapAlign(align));
  const SDL_Color white{255, 255, 255, 255};
  return line.find('\n') == std::string::npos ? TTF_RenderUTF8_Blended(font, line.c_str(), white)
                                              : TTF_RenderUTF8_Blended_Wrapped(font, line.c_str(), white, 0);
}

// Takes over the surface and frees it whether or not the texture is made. Null is accepted, so
// callers can pass on a failed render unchecked.
TextCache::Text TextCache::Upload(SDL_Surface* surface, int left, int top) {
  if (!surface) return {};
  Text made{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, left, top, frame_};
  SDL_FreeSurface(surface);
  if (!made.texture) return {};
  SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
  ++made_;
  return made;
}

TextCache::Text TextCache::Render(std::string_view text, int pixels, bool bold, TextAlign align) {
  return Upload(RenderWhite(text, pixels, bold, align), 0, 0);
}

TextCache::Text TextCache::Compose(std::string_view text, int pixels, bool bold, TextAlign align,
                                   std::span<const Copy> copies) {
  SDL_Surface* rendered = RenderWhite(text, pixels, bold, align);
  if (!rendered) return {};
  SDL_Surface* white = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!white) return {};
  // Starting from 0 keeps the text's own place inside the texture even if all copies lie to one
  // side. With dx from -2 to 3, a text 100 wide needs 100 + 3 + 2 = 105, and its own left edge is
  // at 2.
  int minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (const Copy& copy : copies) {
    minX = std::min(minX, copy.dx);
    maxX = std::max(maxX, copy.dx);
    minY = std::min(minY, copy.dy);
    maxY = std::max(maxY, copy.dy);
  }
  const Layers layers = Composed(*white, copies, minX, minY, white->w + maxX - minX, white->h + maxY - minY);
  SDL_FreeSurface(white);
  return Upload(layers.Surface(), -minX, -minY);
}

void TextCache::EndFrame() {
  ++frame_;
  if (texts_.size() <= kSweepAbove || frame_ % kSweepEveryFrames != 0) return;
  std::erase_if(texts_, [this](const auto& entry) {
    const Text& text = entry.second;
    if (frame_ - text.lastUsed < kKeepFrames) return false;
    // An entry does not free its texture when erased, so it is destroyed here, while the pointer
    // is still at hand.
    if (text.texture) SDL_DestroyTexture(text.texture);
    return true;
  });
}

}  // namespace plat
