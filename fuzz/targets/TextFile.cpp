// Any bytes in any encoding give a text, its lines add up to it, and it reads the same behind every byte-order mark.

#include "core/memory/CMemoryBlock.h"
#include "core/text/StringConversions.h"
#include "core/text/UTF8Bytes.h"
#include "data/streams/CMemoryIOStream.h"
#include "data/text/CTextFileReader.h"
#include "fuzz/Fuzz.h"

#include <algorithm>

namespace orlo {
namespace {

P<CTextFileReader> readerOf(const std::string& bytes, DefaultEncoding encoding)
{
    const auto block = newObject<CMemoryBlock>(static_cast<int>(bytes.size()), bytes.data());
    return newObject<CTextFileReader>(newObject<CMemoryIOStream>(block), encoding);
}

std::string bytesOf(const String& text)
{
    return {static_cast<const char*>(text->getData()), static_cast<std::size_t>(text->getByteLength())};
}

// Reverses the bytes of each unit: with a size of 2, FF FE 41 00 becomes FE FF 00 41. The length
// must be a multiple of the unit size, or the iterator would step past the end.
std::string inBigEndian(std::string bytes, int unitSize)
{
    for (auto unit = bytes.begin(); unit != bytes.end(); unit += unitSize)
        std::reverse(unit, unit + unitSize);
    return bytes;
}

void checkLines(CTextFileReader& reader, const String& text)
{
    int lineCount = 0;
    for (; reader.hasMoreLines(); ++lineCount)
        require(reader.readLine()->findFirstOf("\r\n") == StringPos::npos);
    require(lineCount == reader.getLineCount());

    // The loop has used up the lines, so the reader must go back to the start before readAll.
    reader.reset();
    const String lines = reader.readAll();
    const String expected = text.replaceAll("\r", "");
    // A final line break may be missing from the joined lines: for "a\r\nb\n", both "a\nb\n" and
    // "a\nb" pass.
    require(expected == lines || expected == lines + "\n");
}

void checkMarks(const String& text, DefaultEncoding encoding)
{
    // The raw bytes of this sum serve below as the UTF-32 file, so it has to stay in the encoding
    // of its left operand.
    const String marked = String(U"\uFEFF") + text;
    const std::string utf16 = bytesOf(toWCharString(marked));
    const std::string utf32 = bytesOf(marked);
    for (const std::string& file : {toUTF8Bytes(marked), utf16, inBigEndian(utf16, sizeof(char16_t)), utf32,
                                    inBigEndian(utf32, sizeof(char32_t))})
        require(readerOf(file, encoding)->getText() == text);
}

} // namespace

void fuzz(FuzzedDataProvider& input)
{
    // The range ends at utf8OrCodePage, so an enumerator placed after it would not be tried.
    const auto encoding = static_cast<DefaultEncoding>(
        input.ConsumeIntegralInRange(0, static_cast<int>(DefaultEncoding::utf8OrCodePage)));
    const auto reader = readerOf(input.ConsumeRemainingBytesAsString(), encoding);
    const String whole = reader->getText();
    // The lines are expected to end at the first zero character, so the text they are compared
    // with is cut there as well.
    const String text = whole.substring(StringPos::begin, whole->find(U'\0'));

    checkLines(*reader, text);
    checkMarks(text, encoding);
}

} // namespace orlo
