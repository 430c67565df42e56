#include "data/text/CTextFileReader.h"

#include "core/containers/RangeCheck.h"
#include "core/errors/CException.h"
#include "core/io/StreamCopy.h"
#include "core/text/StringConversions.h"
#include "core/text/UTF8Bytes.h"
#include "data/streams/IStreamManager.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace orlo {
namespace {

using namespace std::string_view_literals;

struct Signature {
    ByteOrderMark mark;
    std::string_view bytes;
};

/// The first that fits counts, so each stands before those that are its prefixes.
constexpr Signature kSignatures[] = {
    {ByteOrderMark::utf32BigEndian, "\0\0\xFE\xFF"sv},
    {ByteOrderMark::utf32LittleEndian, "\xFF\xFE\0\0"sv},
    {ByteOrderMark::utf16BigEndian, "\xFE\xFF"},
    {ByteOrderMark::utf16LittleEndian, "\xFF\xFE"},
    {ByteOrderMark::utf8, "\xEF\xBB\xBF"},
    {ByteOrderMark::utf7, "+/v8"},
    {ByteOrderMark::utf7, "+/v9"},
    {ByteOrderMark::utf7, "+/v+"},
    {ByteOrderMark::utf7, "+/v/"},
    {ByteOrderMark::utf1, "\xF7\x64\x4C"},
    {ByteOrderMark::utfEbcdic, "\xDD\x73\x66\x73"},
    {ByteOrderMark::scsu, "\x0E\xFE\xFF"},
    {ByteOrderMark::bocu1, "\xFB\xEE"},
    {ByteOrderMark::gb18030, "\x84\x31\x95\x33"},
    {ByteOrderMark::none, ""},
};

constexpr int kReadBlockSize = 64 * 1024;

/// Never more bytes than an int can count.
std::string readToEnd(IInStream& source)
{
    std::string bytes;
    forEachBlock(source, nullptr, kReadBlockSize, nullptr, [&](const void* block, int count) {
        grownSize(static_cast<int>(bytes.size()), static_cast<std::uint32_t>(count));
        bytes.append(static_cast<const char*>(block), static_cast<std::size_t>(count));
    });
    return bytes;
}

template <class Unit>
std::string swapByteOrder(std::string bytes)
{
    for (auto unit = bytes.begin(); bytes.end() - unit >= int{sizeof(Unit)}; unit += sizeof(Unit))
        std::reverse(unit, unit + sizeof(Unit));
    return bytes;
}

String decodeUTF32(const std::string& bytes)
{
    std::u32string units(bytes.size() / sizeof(char32_t), U'\0');
    std::memcpy(units.data(), bytes.data(), units.size() * sizeof(char32_t));
    return toWCharString(String::fromUTF32(units.c_str()));
}

String decode(const std::string& bytes, DefaultEncoding encoding)
{
    const auto size = static_cast<int>(bytes.size());
    switch (encoding) {
    case DefaultEncoding::latin1:
        return String::fromLatin1(bytes.data(), size);
    case DefaultEncoding::utf8:
        return String::wideFromUTF8(bytes.data(), size);
    case DefaultEncoding::utf16:
        return String::wideFromUTF16(reinterpret_cast<const unsigned char*>(bytes.data()), size & ~1);
    case DefaultEncoding::utf32:
        return decodeUTF32(bytes);
    case DefaultEncoding::utf8OrCodePage:
        return decode(bytes, isWellFormedUTF8(bytes) ? DefaultEncoding::utf8 : DefaultEncoding::codePage);
    default:
        return String::fromCodePage(bytes.data(), size);
    }
}

} // namespace

CTextFileReader::CTextFileReader(const IURI& uri, DefaultEncoding encoding)
    : CTextFileReader(openInStream(uri, StreamShareMode::readWrite), encoding)
{
}

CTextFileReader::CTextFileReader(P<IInStream> source, DefaultEncoding encoding)
    : m_source(std::move(source))
    , m_text(load(*m_source, encoding))
    , m_lines(newObject<CStringLineTokenizerEnum>(m_text))
{
}

ByteOrderMark CTextFileReader::detectByteOrderMark(const unsigned char* bytes, int count)
{
    checkNotNegative(count, "CTextFileReader::detectByteOrderMark");
    const std::string_view start(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count));
    return std::ranges::find_if(kSignatures, [&](const Signature& each) { return start.starts_with(each.bytes); })
        ->mark;
}

int CTextFileReader::byteOrderMarkLength(ByteOrderMark mark)
{
    const auto* const signature = std::ranges::find(kSignatures, mark, &Signature::mark);
    return signature != std::end(kSignatures) ? static_cast<int>(signature->bytes.size()) : -1;
}

String CTextFileReader::readLine()
{
    if (!hasMoreLines())
        throw CException("Error readline. No more lines to read");
    return m_lines->next();
}

String CTextFileReader::readAll()
{
    std::string text;
    for (const char* separator = ""; hasMoreLines(); separator = "\n")
        text.append(separator).append(toUTF8Bytes(readLine()));
    return fromUTF8Bytes(text);
}

String CTextFileReader::load(IInStream& source, DefaultEncoding encoding)
{
    std::string bytes = readToEnd(source);
    const ByteOrderMark mark =
        detectByteOrderMark(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    bytes.erase(0, static_cast<std::size_t>(byteOrderMarkLength(mark)));

    switch (mark) {
    case ByteOrderMark::none:
        return decode(bytes, encoding);
    case ByteOrderMark::utf16BigEndian:
        return decode(swapByteOrder<char16_t>(std::move(bytes)), DefaultEncoding::utf16);
    case ByteOrderMark::utf16LittleEndian:
        return decode(bytes, DefaultEncoding::utf16);
    case ByteOrderMark::utf32BigEndian:
        return decode(swapByteOrder<char32_t>(std::move(bytes)), DefaultEncoding::utf32);
    case ByteOrderMark::utf32LittleEndian:
        return decode(bytes, DefaultEncoding::utf32);
    default:
        return decode(bytes, DefaultEncoding::utf8);
    }
}

} // namespace orlo
