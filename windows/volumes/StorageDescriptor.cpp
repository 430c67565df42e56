#include "windows/volumes/StorageDescriptor.h"

#include "data/values/HexText.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include <windows.h>

#include <winioctl.h>

namespace orlo::win32 {
namespace {

constexpr STORAGE_BUS_TYPE kUnpluggableBuses[] = {BusType1394, BusTypeFibre, BusTypeUsb, BusTypeSd, BusTypeMmc};
constexpr int kDigitsPerWord = 4;

STORAGE_DEVICE_DESCRIPTOR fixedPartOf(std::span<const std::byte> descriptor)
{
    STORAGE_DEVICE_DESCRIPTOR fields = {};
    std::memcpy(&fields, descriptor.data(), std::min(sizeof fields, descriptor.size()));
    return fields;
}

String withoutLeadingControls(const String& text)
{
    int start = 0;
    while (start < text->getLength() && text->charAt(start) < U' ')
        ++start;
    return text.substring(start);
}

bool isPrintable(std::optional<std::uint8_t> character)
{
    return character && *character >= ' ' && *character <= '~';
}

std::optional<std::string> decodeWords(const String& text)
{
    if (text->getLength() % kDigitsPerWord != 0)
        return std::nullopt;
    std::string decoded;
    for (StringPos at = StringPos::begin; at.index < text->getLength();) {
        const auto second = readHexByte(text, at);
        const auto first = readHexByte(text, at);
        if (!isPrintable(first) || !isPrintable(second))
            return std::nullopt;
        decoded += {static_cast<char>(*first), static_cast<char>(*second)};
    }
    return decoded;
}

} // namespace

bool describesRemovableDevice(std::span<const std::byte> descriptor)
{
    const STORAGE_DEVICE_DESCRIPTOR fields = fixedPartOf(descriptor);
    return fields.RemovableMedia || std::ranges::count(kUnpluggableBuses, fields.BusType) != 0;
}

String readSerialNumber(std::span<const std::byte> descriptor)
{
    const DWORD offset = fixedPartOf(descriptor).SerialNumberOffset;
    if (offset == 0 || offset >= descriptor.size())
        return {};
    const auto rest = descriptor.subspan(offset);
    if (std::ranges::find(rest, std::byte{}) == rest.end())
        return {};
    const String text = String::fromCodePage(reinterpret_cast<const char*>(rest.data()));
    return decodeHexSerialNumber(withoutLeadingControls(text.trim(U' ')));
}

String decodeHexSerialNumber(const String& text)
{
    const auto decoded = decodeWords(text);
    return (decoded ? String::fromLatin1(decoded->c_str()) : text).trim(U' ');
}

} // namespace orlo::win32
