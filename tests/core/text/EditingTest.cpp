/*
 * Cuts, joins, replaces and trims strings, and checks both the text and the way it is stored. The
 * edits leave their source as it was and return a result, so one string serves many checks in a
 * row. The parameterized tests expect the result in the encoding of the source; the plain tests
 * below them cover characters that do not fit it, malformed input, and slices that share a buffer.
 */
#include "core/errors/CInvalidArgError.h"
#include "tests/core/text/EveryEncoding.h"

#include <climits>

namespace orlo {
namespace {

class Editing : public EveryEncoding {
protected:
    /// Checks the bytes and the length too, which an edit computes apart.
    static void expectText(const String& actual, const wchar_t* expected)
    {
        // The first comparison ignores the encoding; the second builds the expected text in the
        // tested encoding and so fails if an edit has switched to another one.
        EXPECT_EQ(actual, String(expected));
        EXPECT_EQ(bytesOf(actual), bytesOf(text(expected)));
        if (actual->isTerminated()) {
            EXPECT_EQ(encoding().getTerminatedLength(actual->getData()), actual->getByteLength());
        }
    }
};
INSTANTIATE_TEST_SUITE_P(, Editing, EveryEncoding::encodings(), EveryEncoding::nameOf);

TEST_P(Editing, CutsSlicesThatOutliveTheirHandle)
{
    String string = text(L"héllo");
    const String slice = string.substring(1).substring(0, 2);
    // A slice of a slice points straight into the first buffer, here at the é, and must keep that
    // buffer alive once the handle is gone.
    EXPECT_EQ(slice->getData(), static_cast<const char*>(string->getData()) + at(string, 1).byteOffset);
    string = String();
    expectText(slice, L"él");
    EXPECT_FALSE(slice->isTerminated());
    expectText(slice.getTerminated(), L"él");
}

TEST_P(Editing, InsertsInItsOwnEncoding)
{
    const String string = text(L"ébcd");
    inEveryTextForm(L"Xÿ", [&](const auto& inserted) {
        expectText(string->append(inserted), L"ébcdXÿ");
        expectText(string->prepend(inserted), L"Xÿébcd");
        expectText(string->replace(1, 2, inserted), L"éXÿd");
        expectText(string->replace(1, 0, inserted), L"éXÿbcd");
        expectText(string->replace(1, -1, inserted), L"éXÿ");
    });
    // Appending nothing still makes a new object, unlike a replaceAll that finds no match.
    EXPECT_NE(string->append("").get(), string.get());
}

TEST_P(Editing, RefusesRangesOutsideTheText)
{
    const String string = text(L"ébc");
    for (const auto& [begin, end] : {std::pair(-1, 2), {4, -1}, {0, 4}, {2, 1}, {0, -2}})
        EXPECT_THROW(string.substring(begin, end), CInvalidArgError);
    // The text has 3 characters, so 2 + 2 is too far. With INT_MAX the sum of index and count
    // would overflow an int and turn negative, so the range check must not rely on it.
    for (const auto& [index, count] : {std::pair(-1, 0), {4, 0}, {2, 2}, {3, -2}, {1, INT_MAX}})
        EXPECT_THROW(string->replace(index, count, "x"), CInvalidArgError);
}

TEST_P(Editing, Trims)
{
    const String string = text(L"éÉa é bÉé");
    expectText(string->trim(U'é'), L"Éa é bÉ");
    expectText(string->trimLeft(U'é'), L"Éa é bÉé");
    expectText(string->trimRight(U'é'), L"éÉa é bÉ");
    expectText(string->trimNoCase(U'é'), L"a é b");
    expectText(string->trimLeftNoCase(U'é'), L"a é bÉé");
    expectText(string->trimRightNoCase(U'é'), L"éÉa é b");
    inEverySetForm(L"éab", [&](const auto& set) {
        expectText(string->trimAnyOf(set), L"Éa é bÉ");
        expectText(string->trimLeftAnyOf(set), L"Éa é bÉé");
        expectText(string->trimRightAnyOf(set), L"éÉa é bÉ");
        expectText(string->trimAnyOfNoCase(set), L" é ");
        expectText(string->trimLeftAnyOfNoCase(set), L" é bÉé");
        expectText(string->trimRightAnyOfNoCase(set), L"éÉa é ");
    });

    // A text trimmed to nothing is empty but not null and keeps its encoding, on which later
    // appends depend.
    for (const String nothing : {text(L"  ")->trimLeft(' '), text(L"  ")->trimRight(' '), text(L"")->trim(' ')})
        EXPECT_TRUE(nothing->isEmpty() && !nothing->isNull() && nothing->hasEncoding(encoding().getId()));
}

TEST_P(Editing, ReplacesEveryMatch)
{
    const String string = text(L"éééÉ bAnana");
    // The search goes on behind each match: the first two é are taken, and the third is left
    // without a partner. Inserted text is not searched again, or replacing a with aa would never
    // end.
    expectText(string.replaceAll(L"éé", L"b"), L"béÉ bAnana");
    expectText(string.replaceAll("a", "aa"), L"éééÉ bAnaanaa");
    expectText(string.replaceAll(String(L"é"), String()), L"É bAnana");
    expectText(string->replaceAll('a', U'ö'), L"éééÉ bAnönö");
    expectText(string->replaceAllNoCase('a', U'ö'), L"éééÉ bönönö");
    inEveryTextForm(L"AN", [&](const auto& an) { expectText(string->replaceAllNoCase(an, an), L"éééÉ bANANa"); });
    inEveryArrayForm({L"", L"an", L"a"}, [&](const auto& needles, const auto& x) {
        // The empty needle matches nothing here. At the first small a both an and a match, and an
        // wins because it is listed first, which leaves the last a for the second X.
        expectText(string->replaceAll(needles, x), L"éééÉ bAnXX");
        expectText(string->replaceAllNoCase(needles, x), L"éééÉ bXXX");
    });
    inEverySetForm(L"éa", [&](const auto& set) {
        expectText(string->replaceAll(set, String()), L"É bAnn");
        expectText(string->replaceAllNoCase(set, String()), L" bnn");
        expectText(string->replaceAll(set, '-'), L"---É bAn-n-");
        expectText(string->replaceAllNoCase(set, '-'), L"---- b-n-n-");
    });

    // Without a match, or with an empty needle, the same object comes back. A match makes a new
    // one even if the text stays equal.
    EXPECT_EQ(string.replaceAll("x", "y").get(), string.get());
    EXPECT_EQ(string.replaceAll("", "y").get(), string.get());
    EXPECT_NE(string.replaceAll("b", "b").get(), string.get());
}

TEST(EditingAcrossEncodings, SwitchesToUTF8ForACharacterThatDoesNotFit)
{
    const String codePage = "\xE9-\x80";
    // The whole result moves to UTF-8, so the é and the euro sign are encoded anew along with the
    // Ω.
    EXPECT_EQ(bytesOf(codePage->replace(1, 1, L"Ω")), "\xC3\xA9\xCE\xA9\xE2\x82\xAC");
    EXPECT_EQ(bytesOf(codePage.replaceAll(L"-", L"Ω")), "\xC3\xA9\xCE\xA9\xE2\x82\xAC");
    EXPECT_EQ(bytesOf(String(L"ab") + String(U"\xD800")), "ab\xED\xA0\x80");
    // Latin-1 accepts the euro sign by writing a question mark, so there is no switch to UTF-8.
    EXPECT_EQ(bytesOf(String::fromLatin1("a") + L"€"), "a?");
    // The value 0x110000 fits neither UTF-16 nor UTF-8 and is dropped.
    EXPECT_EQ(String(L"a")
                  + String(U"\x110000"
                           U"b"),
              L"ab");
    EXPECT_EQ(String(String(L"aba")->replaceAll('a', 0x110000)), L"b");
}

TEST(EditingAcrossEncodings, LosesNothingThatIsJoinedToWhatATrimEmptied)
{
    EXPECT_EQ(String(L"/").trim('/') + "/" + L"Ω", L"/Ω");
}

TEST(EditingMalformedText, KeepsTheLengthTrueToTheBytes)
{
    // The lone C3 is no character, so the x has index 0 at byte 1. Removing it joins C3 and A9
    // into é: the length is 1, not the 1 - 1 = 0 that plain arithmetic gives.
    const String joined = String::fromUTF8("\xC3x\xA9").replace({0, 1}, 1, L"");
    EXPECT_EQ(joined, L"é");

    const unsigned char oddBytes[] = {'a', 0, 'b'};
    // The odd last byte has to go before the c is added, or the new unit would be split across
    // two.
    EXPECT_EQ(String::fromUTF16(oddBytes, 3) + L"c", L"ac");
}

TEST(Slices, DoNotFormAChain)
{
    String rest = std::string(200'000, 'a').c_str();
    // If each slice held the one before it, nearly 200,000 owners would hang on the last one, and
    // releasing them one inside the other could exhaust the stack.
    while (rest->getLength() > 1)
        rest = rest.substring(1);
    EXPECT_EQ(rest, "a");
}

} // namespace
} // namespace orlo
