#include "windows/files/FileSystemIcon.h"

#include "core/io/IURI.h"
#include "windows/icons/IIconFactory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace orlo::win32 {
namespace {

constexpr int kSide = 16;

constexpr std::string_view kPicture = "                "
                                      "                "
                                      "                "
                                      "   ##########   "
                                      "  #..........#  "
                                      "  #..........#  "
                                      " #............# "
                                      " #............# "
                                      "################"
                                      "#==============#"
                                      "#=#######===oo=#"
                                      "#==============#"
                                      " ############## "
                                      "                "
                                      "                "
                                      "                ";
static_assert(kPicture.size() == std::size_t{kSide} * kSide);

/// As 0xAARRGGBB, which lies in memory as blue, green, red, alpha.
constexpr std::uint32_t colourOf(char symbol)
{
    constexpr std::uint32_t kOutline = 0xFF4A5058;
    constexpr std::uint32_t kLid = 0xFFE4E7EB;
    constexpr std::uint32_t kFront = 0xFFB4BAC2;
    constexpr std::uint32_t kLamp = 0xFF30C040;
    switch (symbol) {
    case '#':
        return kOutline;
    case '.':
        return kLid;
    case '=':
        return kFront;
    case 'o':
        return kLamp;
    default:
        return 0;
    }
}

} // namespace

P<IURI> createFileSystemIconURI()
{
    std::array<std::uint32_t, kPicture.size()> pixels{};
    std::ranges::transform(kPicture, pixels.begin(), colourOf);
    return getIconFactory()->createIconURI(pixels.data(), kSide * sizeof(std::uint32_t), kSide);
}

} // namespace orlo::win32
