#include "platform/present/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/engine/Log.h"

namespace plat {
namespace {

constexpr std::uint64_t kKeepFrames = 120;       // a text not drawn for two seconds is let go
constexpr std::size_t kSweepAbove = 64;          // ... once there are more than this many
constexpr std::uint64_t kSweepEveryFrames = 30;

int WrapAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Centre: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontFolder)
    : renderer_(renderer), fontFolder_(std::move(fontFolder)), ttfReady_(TTF_Init() == 0) {
  if (!ttfReady_) Log(std::string("text is off: ") + TTF_GetError());
}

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
    open.tried = true;
    const auto file = fontFolder_ / (bold ? "Quicksand-Bold.ttf" : "Quicksand-Medium.ttf");
    open.font = TTF_OpenFont(file.c_str(), pixels);
    open.pixels = pixels;
    if (!open.font && !fontMissingLogged_) {
      fontMissingLogged_ = true;
      Log("missing font " + file.string());
    }
  }
  if (open.font && open.pixels != pixels && TTF_SetFontSize(open.font, pixels) == 0) open.pixels = pixels;
  return open.font && open.pixels == pixels ? open.font : nullptr;
}

const TextCache::Text& TextCache::Find(std::string_view text, float size, bool bold, TextAlign align) {
  // Alignment only changes how the lines of a text lie against each other.
  if (text.find('\n') == std::string_view::npos) align = TextAlign::Left;
  const int pixels = std::clamp(static_cast<int>(std::lround(size)), 1, 512);
  char number[16];
  const auto written = std::to_chars(number, number + sizeof number, pixels).ptr;
  key_.assign(text);
  key_.push_back('\0');
  key_.append(number, written);
  key_.push_back(bold ? 'b' : 'r');
  key_.push_back(static_cast<char>('0' + WrapAlign(align)));

  auto found = texts_.find(key_);
  if (found == texts_.end()) found = texts_.emplace(key_, Render(text, pixels, bold, align)).first;
  found->second.lastUsed = frame_;
  return found->second;
}

TextCache::Text TextCache::Render(std::string_view text, int pixels, bool bold, TextAlign align) {
  TTF_Font* font = text.empty() ? nullptr : Font(pixels, bold);
  if (!font) return {};
  const std::string line(text);  // SDL_ttf wants a terminated string
  TTF_SetFontWrappedAlign(font, WrapAlign(align));
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = line.find('\n') == std::string::npos
                             ? TTF_RenderUTF8_Blended(font, line.c_str(), white)
                             : TTF_RenderUTF8_Blended_Wrapped(font, line.c_str(), white, 0);
  if (!surface) return {};
  Text made{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, frame_};
  SDL_FreeSurface(surface);
  if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
  return made;
}

void TextCache::EndFrame() {
  ++frame_;
  if (texts_.size() <= kSweepAbove || frame_ % kSweepEveryFrames != 0) return;
  std::erase_if(texts_, [this](const auto& entry) {
    const Text& text = entry.second;
    if (frame_ - text.lastUsed < kKeepFrames) return false;
    if (text.texture) SDL_DestroyTexture(text.texture);
    return true;
  });
}

}  // namespace plat
