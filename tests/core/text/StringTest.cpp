/*
 * Pins down how String takes in text, who owns the bytes, and what conversion between encodings
 * keeps. Ownership shows in comparisons of data pointers: equal means borrowed or adopted,
 * different means copied. Content is checked through bytesOf or by comparing strings, and
 * termination by letting the encoding look for the first zero unit. The expected wide bytes assume
 * a wchar_t of 16 bits in little-endian order.
 */
#include "core/text/EncodedStrings.h"
#include "tests/core/text/EveryEncoding.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <tuple>

namespace orlo {
namespace {

TEST(String, TellsNullFromEmpty)
{
    EXPECT_TRUE(String()->isEmpty());
    EXPECT_FALSE(String()->isNull());

    // Each way of making a null string keeps the encoding of its source type or factory. A length
    // given along with a null pointer, as in fromLatin1(nullptr, 3), counts for nothing.
    const std::pair<String, std::uint32_t> nulls[] = {
        {null, kUTF8EncodingId},
        {P<IString>(), kUTF8EncodingId},
        {static_cast<const char*>(nullptr), kCPEncodingId},
        {static_cast<const wchar_t*>(nullptr), kUTF16EncodingId},
        {static_cast<const char32_t*>(nullptr), kUTF32EncodingId},
        {String::fromLatin1(nullptr, 3), kLatin1EncodingId},
        {String::fromUTF16(nullptr), kUTF16EncodingId},
        {String::wideFromUTF8(nullptr), kUTF16EncodingId},
        {toCPString(null), kCPEncodingId},
    };
    for (const auto& [string, id] : nulls) {
        EXPECT_TRUE(string->isNull() && string->isTerminated());
        EXPECT_EQ(string->getEncodingId(), id);
        EXPECT_EQ(string->getByteLength(), 0);
        // Null compares equal to empty, so equality cannot tell them apart; only isNull can.
        EXPECT_EQ(string, String());
    }
}

TEST(String, BorrowsLiteralsAndCopiesPointers)
{
    static constexpr char kNarrow[] = "abc";
    static constexpr wchar_t kWide[] = L"abc";
    // The same characters seen through a pointer carry no promise about their lifetime, so the
    // string must copy them, while the constant arrays themselves are borrowed.
    const wchar_t* pointer = kWide;

    EXPECT_EQ(String(kNarrow)->getData(), kNarrow);
    EXPECT_TRUE(String(kNarrow)->hasEncoding(kCPEncodingId));
    EXPECT_EQ(String(kWide)->getData(), kWide);
    EXPECT_NE(String(pointer)->getData(), kWide);
    EXPECT_EQ(String(pointer), L"abc");
}

TEST(String, CopiesArraysThatMayChangeOrGoAway)
{
    struct Record {
        wchar_t name[4] = L"abc";
        // Fills its array without a terminating zero, so a string made from it must stop at the
        // array's bound.
        wchar_t full[2] = {L'x', L'y'};
    };
    static Record global;
    Record local;
    const auto heap = std::make_unique<Record>();

    for (Record* record : {&global, &local, heap.get()}) {
        // Through as_const the member has the type of a literal, yet its record may change. The
        // write that follows would show up in name if the bytes had been borrowed.
        const String name = std::as_const(*record).name;
        record->name[0] = L'-';
        EXPECT_EQ(name, L"abc");
        EXPECT_EQ(String(record->full), L"xy");
        // The static record outlives the test, so a repeated run needs its first letter back.
        record->name[0] = L'a';
    }
}

TEST(String, FactoriesHonourLengthsAndBufferModes)
{
    // The emoji takes two units: three units hold two characters, and four hold three. fromUTF32
    // counts units of four bytes, so two of them make eight bytes.
    const wchar_t units[] = L"a\U0001F600bc";
    EXPECT_EQ(String::fromWChars(units, 3), L"a\U0001F600");
    EXPECT_TRUE(String::fromWChars(units, 3)->isTerminated());
    EXPECT_EQ(String::fromUTF32(U"a\U0001F600bc", 2)->getByteLength(), 8);

    const String borrowed = String::borrowWChars(units, 4);
    EXPECT_EQ(borrowed->getData(), units);
    // Unit four is 'c', not zero, so the borrowed part cannot be handed on as terminated text.
    EXPECT_FALSE(borrowed->isTerminated());
    EXPECT_EQ(borrowed->getLength(), 3);

    // An adopted buffer becomes the string's own, which is why it comes from malloc and is not
    // freed here.
    auto* buffer = static_cast<wchar_t*>(std::malloc(sizeof units));
    std::memcpy(buffer, units, sizeof units);
    const String adopted = String::adoptWChars(buffer);
    EXPECT_EQ(adopted->getData(), buffer);
    EXPECT_EQ(adopted->getLength(), 4);

    // The zero ends the text although the given length goes beyond it, so only the é remains.
    const String wide = String::wideFromUTF8("\xC3\xA9\0b", 4);
    EXPECT_EQ(bytesOf(wide), std::string("\xE9\0", 2));
}

TEST(String, IsTerminatedAtEveryLength)
{
    // Odd lengths leave half a unit, which is no character, and the lengths cross from the object's own room to the
    // heap. The string's own bytes end in a whole zero unit, and what it hands on holds just the text it compares as.
    const std::vector<unsigned char> bytes(40, 'a');
    for (int size = 0; size <= 40; ++size) {
        const String string = String::fromUTF16(bytes.data(), size);
        // With 5 bytes, the half unit and a zero byte form a third unit before the whole zero one,
        // so the scan may find 6 bytes, one more than the size.
        EXPECT_LE(getUTF16Encoding()->getTerminatedLength(string->getData()), size + 1);
        EXPECT_EQ(string->isTerminated(), size % 2 == 0);
        const String terminated = toWCharString(string);
        // Here the half unit must be gone: 5 bytes give 4, which is two characters.
        EXPECT_EQ(getUTF16Encoding()->getTerminatedLength(terminated->getData()), size / 2 * 2);
        EXPECT_EQ(terminated->getLength(), size / 2);
    }
}

TEST(String, TakesUTF32AsUnsignedUnitsToo)
{
    const unsigned int units[] = {'a', 0x1F600, 'b', 0};
    const unsigned int* pointer = units;

    EXPECT_EQ(String(pointer), L"a\U0001F600b");
    EXPECT_TRUE(String(pointer)->hasEncoding(kUTF32EncodingId));
    EXPECT_EQ(String::fromUTF32(pointer, 2), L"a\U0001F600");
    EXPECT_EQ(newObject<CUTF32String>(units, 3, CString::BufferMode::borrow)->getData(), units);
    EXPECT_TRUE(String(static_cast<const unsigned int*>(nullptr))->isNull());
    // The pointer is read as a set of characters up to its zero; of these only 'b' occurs in the
    // text.
    EXPECT_EQ(String(L"xby")->findFirstOf(pointer, 0), (StringPos{1, 2}));
}

TEST(String, ReadsNarrowTextAsCodePageButJoinsItAsLatin1)
{
    EXPECT_EQ(String("\x80"), L"€");
    // Joining takes the byte 0x80 as the character U+0080, whereas constructing a String from it
    // gives the euro sign.
    EXPECT_EQ(String(L"a") + "\x80", L"a\x80");
    EXPECT_EQ("<" + (L"[" + String(L"a")) + String(L"]"), L"<[a]");
}

TEST(String, StaysUsableAfterAMove)
{
    String source = L"abc";
    const String target = std::move(source);
    source += L"d"; // NOLINT(bugprone-use-after-move)
    // Only the appended end is checked, because what a moved-from string still holds is left open.
    EXPECT_TRUE(source->endsWith(L"d"));
    EXPECT_EQ(target, L"abc");
}

TEST(StringConversions, CopyOnlyWhenTheyMust)
{
    const String wide = L"abc";
    // Text that is already wide and terminated comes back as the same object, so the pointers
    // match.
    EXPECT_EQ(toWCharString(wide).get(), wide.get());

    // The substring ends before the 'c' of its source, so terminated text needs a copy.
    const String copy = toWCharString(wide.substring(0, 2));
    EXPECT_TRUE(copy->isTerminated());
    EXPECT_EQ(String(static_cast<const wchar_t*>(copy->getData())), L"ab");
}

TEST(StringConversions, HandOnNoHalfUnit)
{
    // The literal's own zero follows the 'C'. Code that completed the half unit from it would read
    // "ABC".
    const auto* bytes = reinterpret_cast<const unsigned char*>("A\0B\0C");
    const String odd = String::fromUTF16(bytes, 5);
    ASSERT_EQ(odd, L"AB");
    const String handedOn = toWCharString(odd);
    EXPECT_EQ(getUTF16Encoding()->getTerminatedLength(handedOn->getData()), 4);
    EXPECT_EQ(String(static_cast<const wchar_t*>(handedOn->getData())), L"AB");
    EXPECT_EQ(String::wideFromUTF16(bytes, 5), L"AB");
    EXPECT_EQ(String::wideFromUTF16(bytes, 5)->getByteLength(), 4);
}

TEST(StringConversions, DropWhatTheTargetLacks)
{
    // The last two values are a lone surrogate and a number beyond Unicode. UTF-8 output keeps the
    // surrogate as three bytes and leaves out the number, wide output leaves out both, and Latin-1
    // puts a question mark for each character it lacks.
    const String text = U"aé€\U0001F600\xD800\x110000";
    EXPECT_EQ(bytesOf(toUTF8String(text)), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xED\xA0\x80");
    EXPECT_EQ(bytesOf(toWCharString(text)), std::string("a\0\xE9\0\xAC\x20\x3D\xD8\x00\xDE", 10));
    EXPECT_EQ(bytesOf(toLatin1String(text)), "a\xE9????");
    EXPECT_EQ(bytesOf(toCPString(text)), "a\xE9");
    EXPECT_EQ(toWCharString(text)->getLength(), 4);
}

TEST(StringConversions, WidenUTF8UpToItsFirstZeroAndLeaveOutWhatItCannotHold)
{
    using namespace std::string_literals;
    const std::string euros = [] {
        std::string all;
        for (int i = 0; i < 100; ++i)
            all += "\xE2\x82\xAC";
        return all;
    }();
    // Each row holds the bytes, the expected units and the length in characters; the emoji row has
    // ten units but nine characters. The literals are split because a hex escape would otherwise
    // swallow following letters such as "def".
    const std::tuple<std::string, std::u16string, int> cases[] = {
        {"", u"", 0},
        {"a zero in the fourth block\0, not read"s, u"a zero in the fourth block", 26},
        {std::string("ab\0cdefghijk", 12), u"ab", 2},
        {"abc\xE0\x80\x80"
         "def",
         u"abc", 3}, // an overlong zero, which decoding accepts
        {"a\xED\xA0\x80"
         "b",
         u"ab", 2}, // a surrogate, which UTF-8 holds and UTF-16 cannot
        {"\x80"
         "abcdefghi\xC3",
         u"abcdefghi", 9}, // malformed bytes are skipped
        {"\xF0\x9F\x98\x80"
         "12345678",
         u"\U0001F600"
         "12345678",
         9},
        {euros, std::u16string(100, u'\u20AC'), 100}, // a third of the room it was given
    };
    for (const auto& [bytes, units, length] : cases) {
        SCOPED_TRACE(bytes);
        const String wide = String::wideFromUTF8(bytes.data(), static_cast<int>(bytes.size()));
        EXPECT_TRUE(wide->hasEncoding(kUTF16EncodingId) && wide->isTerminated() && !wide->isNull());
        EXPECT_EQ(bytesOf(wide), std::string(reinterpret_cast<const char*>(units.data()), units.size() * 2));
        EXPECT_EQ(wide->getLength(), length);
        // The first zero unit must lie exactly at the end, neither inside the text nor after stray
        // units.
        EXPECT_EQ(getUTF16Encoding()->getTerminatedLength(wide->getData()), wide->getByteLength());
    }
    EXPECT_EQ(String::wideFromUTF8("caf\xC3\xA9"), L"café");
}

TEST(StringConversions, KeepACharacterAtEveryPlaceInARunOfAscii)
{
    // Moving the three-byte character through all 21 places puts it at every offset from the
    // start, so code that handles ASCII several bytes at a time meets it at each position of a
    // step.
    for (std::size_t place = 0; place <= 20; ++place) {
        const std::string bytes = std::string(20, 'a').insert(place, "\xE2\x82\xAC");
        const String wide = toWCharString(String::fromUTF8(bytes.c_str()));
        EXPECT_EQ(wide->getLength(), 21);
        EXPECT_EQ(bytesOf(toUTF8String(wide)), bytes);
        EXPECT_EQ(bytesOf(String::wideFromUTF8(bytes.c_str())), bytesOf(wide));
    }
}

} // namespace
} // namespace orlo
