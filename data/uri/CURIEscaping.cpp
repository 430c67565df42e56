#include "core/text/ICharEncoding.h"
#include "core/text/NumberText.h"
#include "data/uri/CURI.h"
#include "data/uri/UTF8Text.h"
#include "data/values/HexText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace orlo {
namespace {

constexpr int kEscapeLength = 3;
constexpr int kNoEscape = -1;

bool isUnreserved(char32_t character)
{
    constexpr std::u32string_view kMarks = U"-_.!~*'()";
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z')
        || (character >= '0' && character <= '9') || kMarks.find(character) != std::u32string_view::npos;
}

void appendEscapes(UTF8Text& text, char32_t character)
{
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::array<std::uint8_t, kMaxUTF8Bytes> bytes{};
    const int count = encodeUTF8Char(character, bytes.data(), kMaxUTF8Bytes, 0);
    for (const std::uint8_t byte : std::span(bytes).first(static_cast<std::size_t>(count))) {
        for (const char each : {'%', kDigits[byte / kHexRadix], kDigits[byte % kHexRadix]})
            text.append(static_cast<char32_t>(each));
    }
}

template <class Predicate>
String escapeWhere(const String& text, Predicate needsEscape)
{
    UTF8Text result;
    bool isChanged = false;
    for (StringPos position = StringPos::begin; position.index < text->getLength();) {
        const char32_t character = text->nextChar(position);
        if (needsEscape(character)) {
            appendEscapes(result, character);
            isChanged = true;
        } else {
            result.append(character);
        }
    }
    return isChanged ? result.toString() : text;
}

std::optional<std::uint8_t> readEscape(const String& text, StringPos& position)
{
    return text->nextChar(position) == '%' ? readHexByte(text, position) : std::nullopt;
}

} // namespace

String CURI::escape(const String& text, const wchar_t* kept)
{
    const std::span keptSet(kept, static_cast<std::size_t>(TTextArg(kept).measure()));
    return escapeWhere(text, [&](char32_t character) {
        return character < kFirstNonASCII && !isUnreserved(character)
            && std::ranges::find(keptSet, static_cast<wchar_t>(character)) == keptSet.end();
    });
}

String CURI::escapeNonASCII(const String& text)
{
    return escapeWhere(text, [](char32_t character) { return character >= kFirstNonASCII; });
}

String CURI::encodeCodePointUTF8(std::uint32_t codePoint)
{
    UTF8Text text;
    appendEscapes(text, codePoint);
    return text.toString();
}

String CURI::unescape(const String& text, int minimum)
{
    if (text->isEmpty() || text->find('%') == StringPos::npos)
        return text;

    UTF8Text result;
    for (StringPos position = StringPos::begin; position.index < text->getLength();) {
        int consumed = 0;
        const int codePoint = decodeEscape(text, position, consumed);
        if (codePoint != kNoEscape && codePoint >= minimum) {
            result.append(static_cast<char32_t>(codePoint));
            position = text->movePosition(position, consumed);
        } else {
            result.append(text->nextChar(position));
        }
    }
    return result.toString();
}

int CURI::decodeEscapedByte(const String& text, StringPos at)
{
    const std::optional byte = readEscape(text, at);
    return byte ? *byte : kNoEscape;
}

int CURI::decodeEscape(const String& text, StringPos at, int& consumed)
{
    std::array<std::uint8_t, kMaxUTF8Bytes> bytes{};
    int count = 0;
    for (std::uint8_t& byte : bytes) {
        const std::optional value = readEscape(text, at);
        if (!value)
            break;
        byte = *value;
        ++count;
        if (char32_t character = 0; decodeUTF8Char(character, bytes.data(), count, 0) == count) {
            consumed = count * kEscapeLength;
            return static_cast<int>(character);
        }
    }
    consumed = count > 0 ? kEscapeLength : 0;
    return count > 0 ? bytes.front() : kNoEscape;
}

} // namespace orlo
