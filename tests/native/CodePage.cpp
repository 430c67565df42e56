#include "core/platform/CodePage.h"

namespace orlo::win32 {

// Windows-1252, as under Wine: Latin-1 but for one block.
wchar_t ansiCharToWChar(char byte)
{
    constexpr unsigned kBlockBegin = 0x80;
    constexpr unsigned kBlockEnd = 0xA0;
    static constexpr wchar_t kBlock[] = L"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";

    const auto value = static_cast<unsigned char>(byte);
    return value >= kBlockBegin && value < kBlockEnd ? kBlock[value - kBlockBegin] : value;
}

} // namespace orlo::win32
