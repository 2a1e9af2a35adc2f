#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace plat {

// The box blur of a picture of 32-bit pixels (four 8-bit channels, in any order), on the CPU:
// the picture is shrunk by 2^downsample (each block of pixels averaged), then each iteration
// averages every pixel with its neighbours within `kRadius`, across and then down. Three
// iterations come close to a soft Gaussian blur. Buffers are kept between runs.
class BoxBlurFilter {
 public:
  static constexpr int kRadius = 2;

  void Run(std::span<const std::uint32_t> pixels, int width, int height, int iterations, int downsample);

  std::span<const std::uint32_t> Result() const { return image_; }
  int ResultWidth() const { return width_; }
  int ResultHeight() const { return height_; }

 private:
  void Shrink(std::span<const std::uint32_t> pixels, int width, int height, int factor);
  void BlurRows(const std::vector<std::uint32_t>& from, std::vector<std::uint32_t>& to, int stride, int step,
                int lines, int length) const;

  std::vector<std::uint32_t> image_;
  std::vector<std::uint32_t> scratch_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace plat
