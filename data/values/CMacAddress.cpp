#include "data/values/CMacAddress.h"

#include "core/errors/CException.h"
#include "core/text/FormatText.h"
#include "data/values/HexText.h"

#include <algorithm>

namespace orlo {
namespace {

constexpr int kPlainLength = 2 * CMacAddress::kSize;
constexpr int kSeparatedLength = kPlainLength + CMacAddress::kSize - 1;

[[noreturn]] void throwMalformed(const String& text)
{
    throw CException(formatText(L"Could not parse mac address '%s'", text));
}

} // namespace

CMacAddress::CMacAddress(const unsigned char* bytes)
{
    std::copy_n(bytes, kSize, m_bytes.begin());
}

CMacAddress::CMacAddress(const String& text)
    : m_bytes(parse(text))
{
}

String CMacAddress::toString() const
{
    CStringFormat format("%.2X-%.2X-%.2X-%.2X-%.2X-%.2X");
    for (const std::uint8_t byte : m_bytes)
        format.doInt(byte, false);
    return format.getResult();
}

CMacAddress::Bytes CMacAddress::parse(const String& text)
{
    const char32_t separator = text->charAt(2);
    const bool isSeparated = separator == '-' || separator == ':';
    if (text->getLength() != (isSeparated ? kSeparatedLength : kPlainLength))
        throwMalformed(text);

    Bytes bytes{};
    StringPos position = StringPos::begin;
    for (std::uint8_t& byte : bytes) {
        if (isSeparated && position != StringPos::begin && text->nextChar(position) != separator)
            throwMalformed(text);
        const std::optional value = readHexByte(text, position);
        if (!value)
            throwMalformed(text);
        byte = *value;
    }
    return bytes;
}

} // namespace orlo
