#include "platform/present/render/BoxBlurFilter.h"

#include <algorithm>
#include <array>

namespace plat {
namespace {

using Sums = std::array<std::uint32_t, 4>;

void Add(Sums& sums, std::uint32_t pixel) {
  for (std::size_t c = 0; c < 4; ++c) sums[c] += (pixel >> (8 * c)) & 0xFFu;
}

void Take(Sums& sums, std::uint32_t pixel) {
  for (std::size_t c = 0; c < 4; ++c) sums[c] -= (pixel >> (8 * c)) & 0xFFu;
}

std::uint32_t Average(const Sums& sums, std::uint32_t count) {
  std::uint32_t pixel = 0;
  for (std::size_t c = 0; c < 4; ++c) pixel |= ((sums[c] + count / 2) / count) << (8 * c);
  return pixel;
}

std::size_t At(int index) { return static_cast<std::size_t>(index); }

}  // namespace

void BoxBlurFilter::Run(std::span<const std::uint32_t> pixels, int width, int height, int iterations,
                        int downsample) {
  Shrink(pixels, width, height, 1 << std::clamp(downsample, 0, 6));
  scratch_.resize(image_.size());
  for (int i = 0; i < iterations; ++i) {
    BlurRows(image_, scratch_, width_, 1, height_, width_);   // across each row
    BlurRows(scratch_, image_, 1, width_, width_, height_);   // down each column
  }
}

void BoxBlurFilter::Shrink(std::span<const std::uint32_t> pixels, int width, int height, int factor) {
  width_ = std::max(1, width / factor);
  height_ = std::max(1, height / factor);
  image_.resize(At(width_) * At(height_));
  const int blockWidth = std::min(factor, width);
  const int blockHeight = std::min(factor, height);
  const auto count = static_cast<std::uint32_t>(blockWidth * blockHeight);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      Sums sums{};
      for (int by = 0; by < blockHeight; ++by) {
        const std::size_t row = At(y * factor + by) * At(width);
        for (int bx = 0; bx < blockWidth; ++bx) Add(sums, pixels[row + At(x * factor + bx)]);
      }
      image_[At(y) * At(width_) + At(x)] = Average(sums, count);
    }
  }
}

// Averages along `lines` lines of `length` pixels; a line starts `stride` pixels after the one
// before it and its pixels are `step` apart. Past the ends the edge pixel repeats.
void BoxBlurFilter::BlurRows(const std::vector<std::uint32_t>& from, std::vector<std::uint32_t>& to, int stride,
                             int step, int lines, int length) const {
  constexpr auto kCount = static_cast<std::uint32_t>(2 * kRadius + 1);
  for (int line = 0; line < lines; ++line) {
    const std::size_t start = At(line) * At(stride);
    auto pixel = [&](int i) { return from[start + At(std::clamp(i, 0, length - 1)) * At(step)]; };
    Sums sums{};
    for (int i = -kRadius; i <= kRadius; ++i) Add(sums, pixel(i));
    for (int i = 0; i < length; ++i) {
      to[start + At(i) * At(step)] = Average(sums, kCount);
      Take(sums, pixel(i - kRadius));
      Add(sums, pixel(i + kRadius + 1));
    }
  }
}

}  // namespace plat
