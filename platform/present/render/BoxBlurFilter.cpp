/*
 * Shrinks a 32-bit picture by averaging whole blocks, then blurs the small copy with running sums,
 * so the work per pixel does not grow with the radius. BeginShrink fixes the sizes and must come
 * first; ShrinkBand then fills image_ from the top down, and Blur goes from image_ to scratch_ and
 * back. Shrinking and the downward pass share sums_ as working space, and both clear it before
 * use.
 */
#include "platform/present/render/BoxBlurFilter.h"

#include <algorithm>
#include <cstddef>

namespace plat {
namespace {

constexpr int kTaps = 2 * BoxBlurFilter::kRadius + 1;
// x / kTaps as (x * kScale + half) >> 16, exact for every sum of kTaps bytes.
constexpr std::uint32_t kScale = (65536u + kTaps - 1) / kTaps;
constexpr std::uint32_t kHalf = 1u << 15;

// Rounds to nearest: a sum of 7 gives 1 (from 1.4) and 8 gives 2 (from 1.6). The largest sum, 5 *
// 255 = 1275, gives 255, and its product stays well inside 32 bits.
std::uint8_t Mean(std::uint32_t sum) { return static_cast<std::uint8_t>((sum * kScale + kHalf) >> 16); }

std::size_t At(int index) { return static_cast<std::size_t>(index); }

std::uint8_t* Bytes(std::vector<std::uint32_t>& pixels) { return reinterpret_cast<std::uint8_t*>(pixels.data()); }

}  // namespace

void BoxBlurFilter::Run(std::span<const std::uint32_t> pixels, int width, int height, int iterations,
                        int downsample) {
  BeginShrink(width, height, downsample);
  ShrinkBand(pixels.first(At(width) * At(height)), 0);
  Blur(iterations);
}

int BoxBlurFilter::BeginShrink(int width, int height, int downsample) {
  // Whole blocks only: never shrink below one pixel.
  shift_ = std::clamp(downsample, 0, 6);
  while (shift_ > 0 && ((width >> shift_) == 0 || (height >> shift_) == 0)) --shift_;
  fromWidth_ = width;
  width_ = width >> shift_;
  height_ = height >> shift_;
  sums_.resize(At(width_) * 4);
  image_.resize(At(width_) * At(height_));
  constexpr int kBlocksPerBand = 16;
  // Bands of this height start on a block boundary, as ShrinkBand needs: a shift of 2 gives 64
  // source rows, which make 16 result rows.
  return kBlocksPerBand << shift_;
}

// The result's rows whose blocks lie in the band; rows past the last whole block are left out.
void BoxBlurFilter::ShrinkBand(std::span<const std::uint32_t> rows, int firstRow) {
  const auto factor = At(1 << shift_);
  const std::size_t fromRow = At(fromWidth_);
  const std::size_t bandRows = rows.size() / fromRow;
  const std::size_t rowBytes = At(width_) * 4;
  // Half the block's pixel count, so that the division below rounds to nearest: 8 for a 4 x 4
  // block.
  const std::uint32_t half = (1u << (2 * shift_)) >> 1;
  std::uint32_t* __restrict sums = sums_.data();
  std::uint8_t* __restrict out = Bytes(image_);
  const std::size_t first = At(firstRow) / factor;
  const std::size_t last = std::min(At(height_), (At(firstRow) + bandRows) / factor);
  for (std::size_t y = first; y < last; ++y) {
    if (shift_ == 0) {
      // Nothing is shrunk here, so a source row and a result row have the same length and fromRow
      // serves for both.
      std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>((y - first) * fromRow), fromRow,
                  image_.begin() + static_cast<std::ptrdiff_t>(y * fromRow));
      continue;
    }
    std::fill(sums, sums + rowBytes, 0u);
    for (std::size_t row = (y - first) * factor; row < (y - first + 1) * factor; ++row) {
      const std::uint8_t* __restrict in = reinterpret_cast<const std::uint8_t*>(rows.data()) + row * fromRow * 4;
      for (std::size_t x = 0; x < rowBytes; x += 4) {
        // x counts result bytes, so x * factor is the block's first source byte: with factor 4, x
        // = 8 (pixel 2) reads from byte 32 (pixel 8).
        const std::uint8_t* block = in + x * factor;
        for (std::size_t k = 0; k < factor * 4; k += 4) {
          sums[x] += block[k];
          sums[x + 1] += block[k + 1];
          sums[x + 2] += block[k + 2];
          sums[x + 3] += block[k + 3];
        }
      }
    }
    std::uint8_t* __restrict line = out + y * rowBytes;
    for (std::size_t i = 0; i < rowBytes; ++i) line[i] = static_cast<std::uint8_t>((sums[i] + half) >> (2 * shift_));
  }
}

void BoxBlurFilter::Release() {
  // Swapping with an empty vector lets go of the capacity, which clear() would keep. BeginShrink
  // must run again before the next blur.
  for (auto* buffer : {&image_, &scratch_, &sums_}) std::vector<std::uint32_t>().swap(*buffer);
  width_ = height_ = 0;
}

void BoxBlurFilter::Blur(int iterations) {
  scratch_.resize(image_.size());
  // Each round ends back in image_, so Result() holds for any count; with 0 it is the shrunk
  // picture.
  for (int i = 0; i < iterations; ++i) {
    BlurAcross(Bytes(image_), Bytes(scratch_));
    BlurDown(Bytes(scratch_), Bytes(image_));
  }
}

// Each row: a running sum of kTaps pixels per channel, slid one pixel at a time.
void BoxBlurFilter::BlurAcross(const std::uint8_t* from, std::uint8_t* to) const {
  const int last = width_ - 1;
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* __restrict in = from + At(y) * At(width_) * 4;
    std::uint8_t* __restrict out = to + At(y) * At(width_) * 4;
    auto pixel = [in, last](int x) { return in + At(std::clamp(x, 0, last)) * 4; };
    std::uint32_t sum0 = 0;
    std::uint32_t sum1 = 0;
    std::uint32_t sum2 = 0;
    std::uint32_t sum3 = 0;
    // Fills the window around pixel 0, where the left edge counts three times: for x = -2, -1 and
    // 0.
    for (int x = -kRadius; x <= kRadius; ++x) {
      const std::uint8_t* p = pixel(x);
      sum0 += p[0];
      sum1 += p[1];
      sum2 += p[2];
      sum3 += p[3];
    }
    for (int x = 0; x <= last; ++x) {
      // At x = 0 the window moves from -2..2 to -1..3: pixel -2 (the edge again) leaves and pixel
      // 3 comes in.
      const std::uint8_t* leaving = pixel(x - kRadius);
      const std::uint8_t* coming = pixel(x + kRadius + 1);
      std::uint8_t* put = out + At(x) * 4;
      put[0] = Mean(sum0);
      put[1] = Mean(sum1);
      put[2] = Mean(sum2);
      put[3] = Mean(sum3);
      sum0 = sum0 + coming[0] - leaving[0];
      sum1 = sum1 + coming[1] - leaving[1];
      sum2 = sum2 + coming[2] - leaving[2];
      sum3 = sum3 + coming[3] - leaving[3];
    }
  }
}

// All columns at once: a running sum per column and channel, slid one row at a time.
void BoxBlurFilter::BlurDown(const std::uint8_t* from, std::uint8_t* to) {
  const int last = height_ - 1;
  const std::size_t rowBytes = At(width_) * 4;
  auto row = [from, last, rowBytes](int y) { return from + At(std::clamp(y, 0, last)) * rowBytes; };
  std::uint32_t* __restrict sums = sums_.data();
  std::fill(sums, sums + rowBytes, 0u);
  for (int y = -kRadius; y <= kRadius; ++y) {
    const std::uint8_t* __restrict in = row(y);
    for (std::size_t i = 0; i < rowBytes; ++i) sums[i] += in[i];
  }
  for (int y = 0; y <= last; ++y) {
    std::uint8_t* __restrict out = to + At(y) * rowBytes;
    const std::uint8_t* __restrict leaving = row(y - kRadius);
    const std::uint8_t* __restrict coming = row(y + kRadius + 1);
    for (std::size_t i = 0; i < rowBytes; ++i) {
      // The mean is taken before the slide, while sums[i] still covers rows y - 2 to y + 2.
      out[i] = Mean(sums[i]);
      sums[i] = sums[i] + coming[i] - leaving[i];
    }
  }
}

}  // namespace plat
