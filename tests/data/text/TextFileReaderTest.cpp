/*
 * Tests the decoding of a file's bytes into text and its division into lines. A byte order mark
 * decides the encoding if there is one; otherwise the encoding passed by the caller applies. Lines
 * are then handed out from a current position that can be reset, while the full text and the line
 * count do not depend on it.
 */
#include "core/errors/CException.h"
#include "data/text/CTextFileReader.h"
#include "tests/support/Errors.h"
#include "tests/support/StreamBytes.h"

#include <gtest/gtest.h>

namespace orlo {
namespace {

using namespace std::string_view_literals;
using enum DefaultEncoding;

P<CTextFileReader> readerOf(std::string_view bytes, DefaultEncoding encoding = codePage)
{
    return newObject<CTextFileReader>(streamOf(bytes), encoding);
}

TEST(TextFileReader, DecodesByTheMarkOrElseAsItIsTold)
{
    // The rows with a mark ask for Latin-1, so a right result shows that the mark wins. FF FE also
    // begins the UTF-32 mark FF FE 00 00, so the longer one must be tried first. Incomplete units
    // at the end are dropped, as with the "!" in the second row. The sv suffix is needed wherever
    // the bytes contain zeros, which would otherwise end the string early.
    const struct {
        std::string_view bytes;
        DefaultEncoding encoding;
        String text;
    } cases[] = {
        {"\xEF\xBB\xBFx\xE2\x82\xAC", latin1, L"x€"},
        {"\xFF\xFEx\0\xAC\x20!"sv, latin1, L"x€"},
        {"\xFE\xFF\0x\x20\xAC"sv, latin1, L"x€"},
        {"\xFF\xFE\0\0x\0\0\0\0\xF6\1\0"sv, latin1, L"x😀"},
        {"\0\0\xFE\xFF\0\0\0x\0\1\xF6\0"sv, latin1, L"x😀"},
        {"\xFF\xFE\0"sv, latin1, L""},
        {"\x84\x31\x95\x33x", latin1, L"x"},
        {"+/v8x", latin1, L"x"},
        {"+/x", latin1, L"+/x"},
        {"x\x80", codePage, L"x€"},
        {"x\x80", latin1, L"x\x80"},
        {"x\x80\xC3\xA9", DefaultEncoding::utf8, L"xé"},
        {"x\0\xAC\x20"sv, utf16, L"x€"},
        {"x\0\0\0\0\xF6\1\0"sv, utf32, L"x😀"},
        {"x\xC3\xA9", utf8OrCodePage, L"xé"},
        {"x\xE9", utf8OrCodePage, L"xé"},
        {"x\xED\xA0\x80", utf8OrCodePage, L"x\xED\xA0€"},
    };
    // The rows for utf8OrCodePage choose for the text as a whole: a single invalid sequence, such
    // as the encoded surrogate ED A0 80, sends all of it to the code page.
    for (const auto& [bytes, encoding, text] : cases)
        EXPECT_EQ(readerOf(bytes, encoding)->getText(), text) << testing::PrintToString(bytes);
}

TEST(TextFileReader, HandsOutLinesOneByOneOrAllTheRest)
{
    const auto reader = readerOf("a\r\n\nb\n");
    EXPECT_EQ(reader->readLine(), "a");
    // The lines are "a", an empty one and "b". The final line break ends "b" and opens no fourth
    // line, and having read one does not lower the count.
    EXPECT_EQ(reader->getLineCount(), 3);
    // The rest is joined with "\n" and has no break at its end, unlike getText(), which returns
    // the text with its original breaks.
    EXPECT_EQ(reader->readAll(), "\nb");
    EXPECT_FALSE(reader->hasMoreLines());

    reader->reset();
    EXPECT_EQ(reader->readLine(), "a");
    // An empty line comes back as a null string, so null does not signal the end; hasMoreLines()
    // does.
    EXPECT_TRUE(reader->readLine()->isNull());
    EXPECT_EQ(reader->getText(), "a\r\n\nb\n");
}

TEST(TextFileReader, HasNoLineInAnEmptyFile)
{
    const auto reader = readerOf("");
    EXPECT_EQ(reader->getLineCount(), 0);
    EXPECT_EQ(reader->readAll(), "");
    // Reading past the last line throws, so callers have to ask for more lines first.
    EXPECT_EQ(descriptionOf<CException>([&] { reader->readLine(); }), "Error readline. No more lines to read");
}

} // namespace
} // namespace orlo
