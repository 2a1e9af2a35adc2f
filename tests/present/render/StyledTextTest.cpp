#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/present/render/OffscreenTarget.h"
#include "platform/present/render/SdlCanvas.h"

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 120;
constexpr plat::Color kBackdrop{0.2f, 0.5f, 0.8f, 1.0f};
constexpr plat::Color kInk{1.0f, 0.9f, 0.3f, 1.0f};
constexpr plat::Color kRing{0.15f, 0.1f, 0.3f, 1.0f};
constexpr plat::Color kShadow{0.0f, 0.0f, 0.0f, 0.6f};

using Shot = std::vector<Uint32>;

int Channel(Uint32 pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFFu); }

int Difference(Uint32 a, Uint32 b) {
  int most = 0;
  for (const int shift : {0, 8, 16}) most = std::max(most, std::abs(Channel(a, shift) - Channel(b, shift)));
  return most;
}

Uint32 Opaque(plat::Color c) {
  const auto channel = [](float v) { return static_cast<Uint32>(v * 255.0f + 0.5f); };
  return 0xFF000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// A text, outlined and shadowed, drawn through a real canvas on the software renderer.
class StyledTextTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(target_.Ready()); }

  Shot Draw(const std::vector<plat::TextDraw>& texts) {
    canvas_.BeginFrame({});
    canvas_.FillRect({0.0f, 0.0f, static_cast<float>(kWidth), static_cast<float>(kHeight)}, kBackdrop);
    for (const auto& text : texts) canvas_.DrawText(text);
    Shot shot(static_cast<std::size_t>(kWidth * kHeight));
    const SDL_Rect all{0, 0, kWidth, kHeight};
    EXPECT_EQ(SDL_RenderReadPixels(target_.renderer(), &all, SDL_PIXELFORMAT_ARGB8888, shot.data(), kWidth * 4), 0);
    for (auto& pixel : shot) pixel |= 0xFF000000u;
    canvas_.EndFrame();
    return shot;
  }

  plat::OffscreenTarget target_{kWidth, kHeight};
  plat::SdlCanvas canvas_{target_.renderer(), std::filesystem::path(DRIFTSCALE_BINARY_DIR) / "assets"};
};

// How an outlined, shadowed text used to be drawn: a shadow copy, eight copies around it for the
// ring, the text on top, each blended onto the screen by itself.
std::vector<plat::TextDraw> DrawnOneByOne(plat::TextDraw styled) {
  std::vector<plat::TextDraw> copies;
  const plat::Vec2 at = styled.position;
  plat::TextDraw plain = styled;
  plain.outline.reset();
  plain.shadow.reset();
  if (styled.shadow) {
    plain.color = styled.shadow->color;
    plain.position = at + styled.shadow->offset;
    copies.push_back(plain);
  }
  if (styled.outline) {
    for (const float dy : {-1.0f, 0.0f, 1.0f}) {
      for (const float dx : {-1.0f, 0.0f, 1.0f}) {
        if (dx == 0.0f && dy == 0.0f) continue;
        plain.color = styled.outline->color;
        plain.position = at + plat::Vec2{dx, dy} * styled.outline->width;
        copies.push_back(plain);
      }
    }
  }
  plain.color = styled.color;
  plain.position = at;
  copies.push_back(plain);
  return copies;
}

struct StyleCase {
  const char* name;
  plat::TextAlign align;
  plat::Vec2 position;
  float outlineWidth;  // none when 0
  plat::Vec2 shadowOffset;
  bool shadow;
};

TEST_F(StyledTextTest, AnOutlinedShadowedTextShowsWhatItsCopiesDrawnOneByOneShowed) {
  // Widths and offsets of a 1280x720 screen (two thirds of a unit) and others, at positions
  // between pixels, where each copy's rounding decides on which pixel its edge falls.
  const StyleCase cases[] = {
      {"left, both", plat::TextAlign::Left, {20.3f, 30.6f}, 1.33f, {1.33f, 2.0f}, true},
      {"centre, both", plat::TextAlign::Centre, {180.45f, 20.2f}, 2.0f, {1.33f, 2.0f}, true},
      {"right, thick ring", plat::TextAlign::Right, {340.7f, 40.5f}, 3.4f, {0.0f, 0.0f}, false},
      {"centre, shadow only", plat::TextAlign::Centre, {179.5f, 35.8f}, 0.0f, {2.6f, 3.4f}, true},
  };
  for (const StyleCase& c : cases) {
    plat::TextDraw text;
    text.text = "Resume 2x!";
    text.position = c.position;
    text.size = 44.0f;
    text.color = kInk;
    text.align = c.align;
    text.bold = true;
    if (c.outlineWidth > 0.0f) text.outline = plat::TextDraw::Outline{kRing, c.outlineWidth};
    if (c.shadow) text.shadow = plat::TextDraw::Shadow{kShadow, c.shadowOffset};

    const Shot before = Draw(DrawnOneByOne(text));
    const Shot now = Draw({text});
    int drawn = 0;
    int ring = 0;
    int worst = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
      drawn += Difference(now[i], Opaque(kBackdrop)) > 8 ? 1 : 0;
      ring += Difference(now[i], Opaque(kRing)) <= 8 ? 1 : 0;
      worst = std::max(worst, Difference(now[i], before[i]));
    }
    EXPECT_GT(drawn, 1000) << c.name << ": the text shows";
    if (c.outlineWidth > 0.0f) {
      EXPECT_GT(ring, 300) << c.name << ": the ring shows in its colour";
    }
    // Blending the copies one by one rounds ten times on the way; a pixel off by one copy's offset
    // would be off by far more.
    EXPECT_LE(worst, 8) << c.name;
  }
}

TEST_F(StyledTextTest, AFadingTextIsDrawnFromTheSameTextureAndFadesRingAndAll) {
  plat::TextDraw text;
  text.text = "Paused";
  text.position = {180.0f, 30.0f};
  text.size = 48.0f;
  text.color = kInk;
  text.align = plat::TextAlign::Centre;
  text.bold = true;
  text.outline = plat::TextDraw::Outline{kRing, 2.0f};
  text.shadow = plat::TextDraw::Shadow{kShadow, {1.33f, 2.0f}};

  const Shot whole = Draw({text});
  const std::size_t made = canvas_.TextsMade();
  EXPECT_GE(made, 1u);
  Shot half;
  for (int frame = 0; frame <= 30; ++frame) {
    const float alpha = 1.0f - static_cast<float>(frame) / 30.0f;
    text.shade = {1.0f, 1.0f - 0.01f * static_cast<float>(frame), 1.0f, alpha};
    const Shot shot = Draw({text});
    if (frame == 15) half = shot;
  }
  EXPECT_EQ(canvas_.TextsMade(), made) << "no new texture for any step of the fade";

  // Where the ring showed whole, half the ring over half the backdrop (the shadow under it not
  // showing through); where the ink showed, half the ink's (green a little dimmed by the shade).
  const plat::Color shade{1.0f, 0.85f, 1.0f, 0.5f};
  const auto mix = [&](plat::Color c) {
    return plat::Color{c.r * shade.r * 0.5f + kBackdrop.r * 0.5f, c.g * shade.g * 0.5f + kBackdrop.g * 0.5f,
                       c.b * shade.b * 0.5f + kBackdrop.b * 0.5f, 1.0f};
  };
  int ringPixels = 0;
  int inkPixels = 0;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (Difference(whole[i], Opaque(kRing)) <= 2) {
      ++ringPixels;
      EXPECT_LE(Difference(half[i], Opaque(mix(kRing))), 6) << "ring pixel " << i;
    } else if (Difference(whole[i], Opaque(kInk)) <= 2) {
      ++inkPixels;
      EXPECT_LE(Difference(half[i], Opaque(mix(kInk))), 6) << "ink pixel " << i;
    }
  }
  EXPECT_GT(ringPixels, 200);
  EXPECT_GT(inkPixels, 200);
}

}  // namespace
