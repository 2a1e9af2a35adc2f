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

  std::span<const std::uint32_t> Result() const { return image_; }
  int ResultWidth() const { return width_; }
  int ResultHeight() const { return height_; }

 private:
  void Shrink(std::span<const std::uint32_t> pixels, int width, int height, int shift);
  void BlurAcross(const std::uint8_t* from, std::uint8_t* to) const;
  void BlurDown(const std::uint8_t* from, std::uint8_t* to);

  std::vector<std::uint32_t> image_;
  std::vector<std::uint32_t> scratch_;
  std::vector<std::uint32_t> sums_;  // one per channel of a row
  int width_ = 0;
  int height_ = 0;
};

}  // namespace plat
