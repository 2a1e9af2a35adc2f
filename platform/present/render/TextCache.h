#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/present/Canvas.h"
#include "platform/present/render/StringHash.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace plat {

// Rendered texts, white on clear, kept as textures so that a label that stays the same costs one
// copy per frame; the Canvas tints them. Texts not drawn for a while are let go. Normal text is
// Quicksand Medium, bold text Quicksand Bold, from the asset folder's fonts/. `size` is the font's
// em height in pixels; "\n" starts a new line. Each weight's font is opened once and set to the
// size of each text it renders: a label that grows and shrinks (a panel popping in) renders at a
// new size each frame, and a font opened at each size would be read again and kept for good.
class TextCache {
 public:
  struct Text {
    SDL_Texture* texture = nullptr;  // null for an empty text or a missing font
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
  };

  TextCache(SDL_Renderer* renderer, std::filesystem::path fontFolder);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  const Text& Find(std::string_view text, float size, bool bold, TextAlign align);
  // Once per frame: lets go of texts that have not been drawn for a while.
  void EndFrame();
  void Clear();

 private:
  TTF_Font* Font(int pixels, bool bold);
  Text Render(std::string_view text, int pixels, bool bold, TextAlign align);

  SDL_Renderer* renderer_;
  std::filesystem::path fontFolder_;
  struct OpenFont {
    TTF_Font* font = nullptr;
    int pixels = 0;      // the size it is set to
    bool tried = false;  // opened, or found missing
  };
  std::array<OpenFont, 2> fonts_;  // medium, bold
  std::unordered_map<std::string, Text, StringHash, std::equal_to<>> texts_;
  std::string key_;  // reused for every look-up
  std::uint64_t frame_ = 0;
  bool fontMissingLogged_ = false;
  bool ttfReady_ = false;
};

}  // namespace plat
