#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace plat {

// The box blur of a picture of 32-bit pixels (four 8-bit channels, in any order), on the CPU:
// the picture is shrunk by 2^downsample (each block of pixels averaged), then each iteration
// averages every pixel with its neighbours within `kRadius`, across and then down (past the
// edges the edge pixels repeat). Three iterations come close to a soft Gaussian blur. Buffers are
// kept between runs, so a paused run's frames allocate nothing.
class BoxBlurFilter {
 public:
  static constexpr int kRadius = 2;

  void Run(std::span<const std::uint32_t> pixels, int width, int height, int iterations, int downsample);

  // The same in steps, for a picture read a band of rows at a time (a screen, without a copy of
  // the whole of it): BeginShrink says how many rows a band holds (whole blocks; the last band may
  // be shorter), each band from the top down is shrunk into the result, and Blur blurs it.
  int BeginShrink(int width, int height, int downsample);
  void ShrinkBand(std::span<const std::uint32_t> rows, int firstRow);
  void Blur(int iterations);
  // Gives back the buffers' memory (no panel needs a blur now).
  void Release();

  std::span<const std::uint32_t> Result() const { return image_; }
  int ResultWidth() const { return width_; }
  int ResultHeight() const { return height_; }

 private:
  void BlurAcross(const std::uint8_t* from, std::uint8_t* to) const;
  void BlurDown(const std::uint8_t* from, std::uint8_t* to);

  std::vector<std::uint32_t> image_;
  std::vector<std::uint32_t> scratch_;
  std::vector<std::uint32_t> sums_;  // one per channel of a row
  int width_ = 0;
  int height_ = 0;
  int fromWidth_ = 0;  // the picture being shrunk
  int shift_ = 0;
};

}  // namespace plat
