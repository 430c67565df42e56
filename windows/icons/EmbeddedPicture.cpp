#include "windows/icons/EmbeddedPicture.h"

#include "core/errors/CEndOfStreamError.h"
#include "core/text/StringConversions.h"
#include "data/streams/CBase64InStream.h"
#include "data/streams/CBase64OutStream.h"
#include "data/streams/CStringInStream.h"
#include "data/streams/CStringOutStream.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

namespace orlo::win32 {
namespace {

constexpr int kPixelBytes = 4;
constexpr std::uint32_t kMaxPixels = INT_MAX / kPixelBytes;

struct PictureHeader {
    std::uint32_t width;
    std::uint32_t height;
};

std::vector<std::byte> decodeBase64(const String& text)
{
    const String narrowText = toCPString(text);
    const P<IInStream> in =
        newObject<CBase64InStream>(newObject<CStringInStream>(static_cast<const char*>(narrowText->getData())));
    std::vector<std::byte> bytes(narrowText->getByteLength());
    bytes.resize(in->read(bytes.data(), static_cast<int>(bytes.size())));
    return bytes;
}

std::span<const std::byte> take(std::span<const std::byte>& bytes, std::size_t count)
{
    if (bytes.size() < count)
        throw CEndOfStreamError();
    const auto taken = bytes.first(count);
    bytes = bytes.subspan(count);
    return taken;
}

BitmapHandle createColourBitmap(int width, int height, std::span<const std::byte> pixels)
{
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height; // Top row first.
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = kPixelBytes * CHAR_BIT;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    BitmapHandle bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (bitmap)
        std::memcpy(bits, pixels.data(), pixels.size());
    return bitmap;
}

IconHandle createIcon(int width, int height, std::span<const std::byte> pixels)
{
    const BitmapHandle colours = createColourBitmap(width, height, pixels);
    // An icon must have a mask, though the alpha channel takes its place.
    const BitmapHandle mask(CreateBitmap(width, height, 1, 1, nullptr));
    if (!colours || !mask)
        return {};
    ICONINFO icon = {.fIcon = TRUE, .xHotspot = 0, .yHotspot = 0, .hbmMask = mask.get(), .hbmColor = colours.get()};
    return IconHandle(CreateIconIndirect(&icon));
}

} // namespace

String encodePicture(const void* pixels, int stride, int height)
{
    const int width = std::abs(stride / kPixelBytes);
    const PictureHeader header = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    const P<CStringOutStream> text = newObject<CStringOutStream>();
    const P<IOutStream> out = newObject<CBase64OutStream>(text);
    out->write(&header, sizeof header);
    for (std::ptrdiff_t row = 0; row < height; ++row)
        out->write(static_cast<const std::byte*>(pixels) + row * stride, width * kPixelBytes);
    out->flush();
    // The stream closes its text with a zero byte, which a URI has no use for.
    return text->getString()->trimRight(U'\0');
}

IconHandle decodePicture(const String& text)
{
    const std::vector<std::byte> data = decodeBase64(text);
    std::span<const std::byte> rest = data;
    PictureHeader header = {};
    std::memcpy(&header, take(rest, sizeof header).data(), sizeof header);
    const auto [width, height] = header;
    if (width == 0 || height == 0 || width > kMaxPixels / height)
        return {};
    return createIcon(static_cast<int>(width), static_cast<int>(height), take(rest, width * height * kPixelBytes));
}

} // namespace orlo::win32
