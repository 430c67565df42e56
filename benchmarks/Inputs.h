#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace benchmarks {

constexpr std::size_t kMegabyte = 1'000'000;
constexpr int kCDRate = 44'100;
constexpr int kStereo = 2;

/// One second of stereo noise at the rate of a CD.
std::vector<std::int16_t> makeNoise();

/// About so many bytes of English words in UTF-8, one in fifty with a letter beyond ASCII.
std::string makeProse(std::size_t size);

/// The same, but one word in six hundred is a character beyond U+FFFF, which UTF-16 holds as a pair of units.
std::string makeSupplementaryProse(std::size_t size);

/// About so many bytes of nested settings in JSON.
std::string makeSettings(std::size_t size);

} // namespace benchmarks
