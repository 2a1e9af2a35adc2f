/*
 * Checks plat::BoxBlurFilter, which shrinks a picture of packed 32-bit pixels by averaging blocks
 * and then blurs it with a box. Run does it in one call, taking the blur iterations and then the
 * downsampling steps after the size. The banded path does the same in stages: BeginShrink,
 * ShrinkBand for the rows from the top down, then Blur.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/present/render/BoxBlurFilter.h"

namespace {

using Pixels = std::vector<std::uint32_t>;

TEST(BoxBlurFilter, AnEvenPictureStaysExactlyAsItIsInEveryChannel) {
  const Pixels even(40 * 30, 0xFF11A0C3u);
  plat::BoxBlurFilter filter;
  // One downsampling step halves both sides, 40 x 30 to 20 x 15. Averaging equal values must give
  // that value back, at the borders too, so neither rounding nor missing neighbours may change the
  // picture.
  filter.Run(even, 40, 30, 3, 1);
  ASSERT_EQ(filter.ResultWidth(), 20);
  ASSERT_EQ(filter.ResultHeight(), 15);
  for (const auto pixel : filter.Result()) ASSERT_EQ(pixel, 0xFF11A0C3u);
}

TEST(BoxBlurFilter, OneIterationSpreadsAPointOverItsBoxAndNoFurther) {
  constexpr int kSide = 11;
  Pixels point(kSide * kSide, 0u);
  // The point lies far enough from the border for its whole box to fit. 250 divides evenly in both
  // passes, 250 / 5 = 50 and 50 / 5 = 10.
  point[5 * kSide + 5] = 0x00FA0000u;  // 250 in one channel
  plat::BoxBlurFilter filter;
  filter.Run(point, kSide, kSide, 1, 0);
  const auto result = filter.Result();
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool inside = std::abs(x - 5) <= plat::BoxBlurFilter::kRadius && std::abs(y - 5) <= plat::BoxBlurFilter::kRadius;
      const auto red = (result[static_cast<std::size_t>(y * kSide + x)] >> 16) & 0xFFu;
      EXPECT_EQ(red, inside ? 10u : 0u) << x << "," << y;  // 250 / 25, rounded at each pass
    }
  }
}

TEST(BoxBlurFilter, DownsamplingAveragesEachBlock) {
  // Two 2x2 blocks: one all 0 and 200 in the low channel, one 40 throughout.
  const Pixels picture{0u, 200u, 40u, 40u,   //
                       200u, 0u, 40u, 40u};
  plat::BoxBlurFilter filter;
  // Zero iterations leave the shrink by itself: (0 + 200 + 200 + 0) / 4 = 100.
  filter.Run(picture, 4, 2, 0, 1);
  ASSERT_EQ(filter.ResultWidth(), 2);
  ASSERT_EQ(filter.ResultHeight(), 1);
  EXPECT_EQ(filter.Result()[0], 100u);
  EXPECT_EQ(filter.Result()[1], 40u);
}

}  // namespace

// The screen is blurred from bands of rows read one after another: the result is the one the
// whole picture gives, at every downsampling and with a last band that is short.
TEST(BoxBlurFilter, ABandAtATimeGivesWhatTheWholePictureGives) {
  // Neither side is a multiple of 2 or 4, so blocks at the right and bottom edges do not fill up
  // when downsampling.
  constexpr int kWidth = 37;
  constexpr int kHeight = 83;
  std::vector<std::uint32_t> picture(kWidth * kHeight);
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint32_t>(i * 2654435761u);
  for (const int downsample : {0, 1, 2}) {
    plat::BoxBlurFilter whole;
    whole.Run(picture, kWidth, kHeight, 2, downsample);
    plat::BoxBlurFilter banded;
    const int band = banded.BeginShrink(kWidth, kHeight, downsample);
    ASSERT_EQ(band % (1 << downsample), 0) << "a band holds whole blocks";
    for (int y = 0; y < kHeight; y += band) {
      // The last band takes the rows that remain, so its span does not run past the picture.
      const int rows = std::min(band, kHeight - y);
      banded.ShrinkBand(std::span(picture).subspan(static_cast<std::size_t>(y * kWidth), static_cast<std::size_t>(rows * kWidth)), y);
    }
    banded.Blur(2);
    ASSERT_EQ(banded.ResultWidth(), whole.ResultWidth());
    ASSERT_EQ(banded.ResultHeight(), whole.ResultHeight());
    EXPECT_TRUE(std::ranges::equal(banded.Result(), whole.Result())) << "downsample " << downsample;
  }
}
