/*
 * Searches, splits and counts, first in each encoding and then in UTF-16 and UTF-8 text with
 * surrogate pairs and malformed units. Tests of searches compare the index and mostly the byte
 * offset as well, because the two are counted separately and can drift apart. The tokens and
 * counts build on the same kinds of needle: one text, several texts, or a set of characters. The
 * last test calls the UTF-16 search directly, on memory that ends with the text.
 */
#include "core/text/algorithms/UTF16Search.h"
#include "core/text/encodings/Surrogates.h"
#include "tests/core/text/EveryEncoding.h"

#include <tuple>
#include <vector>

namespace orlo {
namespace {

using Search = EveryEncoding;
INSTANTIATE_TEST_SUITE_P(, Search, EveryEncoding::encodings(), EveryEncoding::nameOf);

/// What the forward and the backward search from `from` find, with and without regard to case.
struct Found {
    // An index of -1 in a result means not found. As a start, -1 gives no match going forward and
    // means the end of the text going backward.
    int from, first, firstNoCase, last, lastNoCase;
};

TEST_P(Search, FindsATextInBothDirections)
{
    // The second group éaab starts at index 46 and the text has 50 characters. The start limits
    // where a match begins, not where it ends: going backward from 2, aa is found at 2 although it
    // reaches to 3. A start of 99 acts as the end for the backward search, which finds the b at
    // 49.
    const String string = text(L"éaaaÉAb, far enough to be in the next window: éaab");
    const std::pair<const wchar_t*, Found> cases[] = {
        {L"éa", {0, 0, 0, 0, 0}},
        {L"éa", {1, 46, 4, 0, 0}},
        {L"éa", {5, 46, 46, 0, 4}},
        {L"éa", {-1, -1, -1, 46, 46}},
        {L"aa", {2, 2, 2, 2, 2}},
        {L"aab", {0, 47, 47, -1, -1}},
        {L"abc", {9, -1, -1, -1, -1}},
        {L"b", {99, -1, -1, 49, 49}},
        {L"", {2, 2, 2, 2, 2}},
        {L"", {-1, -1, -1, 50, 50}},
        {L"enough to be in the next", {0, 13, 13, -1, -1}},
    };
    for (const auto& [needleText, expected] : cases) {
        inEveryTextForm(needleText, [&, found = expected](const auto& needle) {
            EXPECT_EQ(string->find(needle, found.from), at(string, found.first));
            EXPECT_EQ(string->findNoCase(needle, found.from), at(string, found.firstNoCase));
            EXPECT_EQ(string->findLast(needle, found.from), at(string, found.last));
            EXPECT_EQ(string->findLastNoCase(needle, found.from), at(string, found.lastNoCase));
        });
    }
}

TEST_P(Search, FindsACodePoint)
{
    const String string = text(L"bÉnéné");
    EXPECT_EQ(string->find(U'é'), at(string, 3));
    EXPECT_EQ(string->findNoCase(U'é'), at(string, 1));
    EXPECT_EQ(string->findLast(U'é'), at(string, 5));
    EXPECT_EQ(string->findLast(U'é', 4), at(string, 3));
    EXPECT_EQ(string->findLastNoCase(U'É', 3), at(string, 3));
    EXPECT_EQ(string->find('x'), StringPos::npos);
}

TEST_P(Search, FindsAnyOfSeveralTextsAndPrefersTheFirstOnATie)
{
    const String string = text(L"éANanaNA");
    // The number is taken by reference because the arguments of a call may be evaluated in either
    // order. A copy could be made before the search has written it.
    const auto expect = [&](StringPos position, const int& which, int index, int needle) {
        EXPECT_EQ(std::pair(position, which), std::pair(at(string, index), needle));
    };
    int which = 0;
    inEveryArrayForm({L"x", L"na", L"an", L"a"}, [&](const auto& needles, const auto&) {
        // At index 3 both an and a match, and the lower number wins, so 2 is reported and not 3.
        expect(string->findAny(needles, 0, &which), which, 3, 2);
        expect(string->findAnyNoCase(needles, 0, &which), which, 1, 2);
        expect(string->findAny(needles, 6, &which), which, -1, -1);
        expect(string->findLastAny(needles, 4, &which), which, 4, 1);
        expect(string->findLastAnyNoCase(needles, -1, &which), which, 7, 3);
    });
    inEveryArrayForm({L"a", L"", L"n"}, [&](const auto& needles, const auto&) {
        expect(string->findAny(needles, 3, &which), which, 3, 0);
        // An empty needle matches right at the start: at index 4 it ties with n and wins as number
        // 1. At index 3 it loses to a, which is number 0.
        expect(string->findAny(needles, 4, &which), which, 4, 1);
    });
    inEverySetForm(L"xna", [&](const auto& set) {
        expect(string->findFirstOf(set, 0, &which), which, 3, 2);
        expect(string->findFirstOfNoCase(set, 2, &which), which, 2, 1);
        expect(string->findLastOf(set, -1, &which), which, 5, 2);
        expect(string->findLastOf(set, 2, &which), which, -1, -1);
        expect(string->findLastOfNoCase(set, 6, &which), which, 6, 1);
    });
}

TEST(SearchArguments, AreMeasuredOnceAndDecoded)
{
    const char* const items[] = {"x", "y", nullptr};
    // The count -1 means that the array ends at the null pointer; afterwards the count reads 2.
    const TTextArray needles(items, -1);
    EXPECT_EQ(String("aay")->findAny(needles).index, 2);
    EXPECT_EQ(needles.count, 2);

    int which = -1;
    // Members of a set are numbered by code point, so b is number 1 although the character before
    // it takes two wide units.
    EXPECT_EQ(String(U"ab")->findFirstOf(L"\U0001F600b", 0, &which).index, 1);
    EXPECT_EQ(which, 1);
    // The length 1 cuts the set down to x.
    EXPECT_EQ(String("ab")->findFirstOf(TTextArg("xa", 1)), StringPos::npos);

    const std::string longNeedle(2000, 'a');
    EXPECT_EQ(String(("b" + longNeedle).c_str())->find(longNeedle.c_str()).index, 1);
}

TEST(SearchInUnusualText, SeesCharactersAndNotUnits)
{
    // The literal is split because a hexadecimal escape would otherwise swallow the a or b behind
    // it as further digits.
    const wchar_t units[] = L"\U0001F600a\U0001F601\xDC00"
                            L"a\xD800"
                            L"b";
    // The match for ab starts at the unpaired unit before the a, which is unit 5 and so byte 10,
    // and skips another one between the a and the b. The index is 3, since neither of them counts
    // as a character.
    EXPECT_EQ(String(units)->find(L"ab"), (StringPos{3, 10}));
    EXPECT_EQ(String(units)->find(L"a\U0001F601"), (StringPos{1, 4}));
    // The two emoji share their high surrogate, so a search that stopped after the first unit
    // would report a false match. For the same reason a lone 0xD83D must not be found inside a
    // pair.
    EXPECT_EQ(String(units)->find(L"a\U0001F600"), StringPos::npos);
    EXPECT_EQ(String(units)->find(char32_t{0xD83D}), StringPos::npos);
    // The bytes C1 81 decode to A and the stray 80 is skipped, so comparing raw bytes would miss
    // this match.
    EXPECT_EQ(String::fromUTF8("x\xC1\x81\x80y")->find("Ay").index, 1);
}

TEST(SearchInUnusualText, CountsPairsAndSkipsUnpairedSurrogatesOnTheWayToAMatch)
{
    // Runs of units are counted at once where no surrogate is among them. Positions by hand from the units: a match
    // begins where decoding began, before the unpaired surrogates that it skipped.
    const String units = L"abcdefgh\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E"
                         L"n\xD800"
                         L"ne\U0001F3B5ne\xDC00"
                         L"edle";
    // The letters take units 0 to 7 and the five pairs units 8 to 17, so the first n is character
    // 13 at byte 36. The unpaired surrogate behind it sits at byte 38, where the match for ne
    // begins as character 14.
    const std::tuple<const wchar_t*, int, StringPos> cases[] = {
        {L"ne", 0, {14, 38}},         {L"nn", 0, {13, 36}},          {L"needle", 0, {17, 48}},
        {L"ne", 15, {17, 48}},        {L"e\U0001F3B5", 0, {15, 42}}, {L"\U0001F3B5", 0, {16, 44}},
        {L"h\U0001D11E", 0, {7, 14}}, {L"ed", 0, {19, 52}},          {L"le!", 0, StringPos::npos},
    };
    for (const auto& [needle, from, expected] : cases) {
        SCOPED_TRACE(utf8(needle));
        EXPECT_EQ(units->find(needle, from), expected);
        // A needle in another encoding must lead to the same positions.
        EXPECT_EQ(units->find(*toUTF8String(needle), from), expected);
    }
    EXPECT_EQ(units->count(L"e"), 5);

    // The first match takes the unpaired surrogate before it along.
    EXPECT_EQ(bytesOf(units.replaceAll(L"ne", L"NE")),
              bytesOf(L"abcdefgh\U0001D11E\U0001D11E\U0001D11E\U0001D11E\U0001D11E"
                      L"nNE\U0001F3B5NE\xDC00"
                      L"edle"));
}

TEST(SearchInUnusualText, FindsANeedleAtEveryPlaceBehindANearMiss)
{
    // UTF-16 text is looked through a stretch of places at a time, and counted a run of units at a time, so each
    // needle stands at every offset from a stretch's start, with its near miss before it. A pair or an unpaired
    // surrogate stands somewhere in the text before, which the count must see wherever it falls in a run, and the text
    // goes on behind the needle or ends with it. An unpaired low surrogate at any of the needle's character boundaries
    // is skipped. The long needle reaches further than a stretch.
    struct Case {
        std::u16string needle;
        std::u16string nearMiss;
        // Counted in characters and not in units: an n followed by a pair is three units but 2
        // characters.
        int nearMissChars;
    };
    const Case cases[] = {
        {u"e", u"x", 1},
        {u"needle in a haystack", u"needle in a haystac", 19},
        {u"needle in a haystack, a needle in another haystack", u"needle in a haystack, a needle in another", 41},
        {u"\U0001F3B5", u"\U0001F3B4", 1},
        {u"n\U0001F3B5e", u"n\U0001F3B5", 2},
    };
    struct Surroundings {
        // The unpaired surrogate adds a unit but no character, hence its count of 0.
        std::u16string aside;
        int asideChars;
        bool goesOn;
    };
    constexpr int kPlaces = 70;
    const std::u16string filler(kPlaces, u'x');
    const Surroundings surroundings[] = {{u"\U0001D11E", 1, true}, {u"\xDC00", 0, false}};
    // The cast relies on wchar_t being 16 bits wide.
    const auto string = [](const std::u16string& units) {
        return String::fromWChars(reinterpret_cast<const wchar_t*>(units.data()), static_cast<int>(units.size()));
    };
    constexpr char16_t kUnpaired = 0xDC00;
    for (const auto& [needle, nearMiss, nearMissChars] : cases) {
        SCOPED_TRACE(utf8(string(needle)));
        // The last round, where the boundary equals the size, inserts nothing and tests the needle
        // as it is.
        for (std::size_t boundary = 0; boundary <= needle.size(); ++boundary) {
            // A low surrogate put inside a pair would combine with the high one into another
            // character, and the needle would really be gone.
            if (boundary > 0 && isHighSurrogate(needle[boundary - 1]))
                continue;
            std::u16string found = needle;
            if (boundary < needle.size())
                found.insert(boundary, 1, kUnpaired);
            for (int place = 0; place < kPlaces; ++place) {
                for (const auto& [aside, asideChars, goesOn] : surroundings) {
                    const std::u16string before = std::u16string(place, u'x') + aside + filler + nearMiss;
                    const std::u16string tail = goesOn ? nearMiss + filler : u"";
                    // For the needle e at place 0 with the pair aside, the index is 0 + 1 + 70 + 1
                    // = 72, and the 2 + 70 + 1 = 73 units before it make 146 bytes. With the
                    // boundary at 0 the match begins at the unpaired surrogate, so the same sum
                    // holds.
                    const StringPos expected{place + asideChars + kPlaces + nearMissChars,
                                             static_cast<int>(before.size()) * 2};
                    EXPECT_EQ(string(before + found + tail)->find(*string(needle)), expected)
                        << "at " << place << ", unpaired at " << boundary << ", " << tail.size() << " units behind";
                }
            }
        }
    }
}

using Tokens = EveryEncoding;
INSTANTIATE_TEST_SUITE_P(, Tokens, EveryEncoding::encodings(), EveryEncoding::nameOf);

/// Each token in brackets, followed by the number of its separator where one is reported.
template <class Next>
std::string tokensOf(Next next)
{
    std::string all;
    int which = -1;
    // The loop ends at a null token. An empty token is not null, so it is kept and printed as a
    // pair of brackets.
    for (StringPos position; const P<IString> token = next(position, &which);)
        all += '[' + utf8(token) + ']' + (which >= 0 ? std::to_string(which) : "");
    return all;
}

TEST_P(Tokens, IncludeTheEmptyStretches)
{
    // A separator at the very end is followed by one more empty token, and an empty text is a
    // single empty token. An empty separator never splits.
    const std::tuple<const wchar_t*, const wchar_t*, const char*, const char*> cases[] = {
        {L"aéébé", L"é", "[a][][b][]", "[a][][b][]"},
        {L"aXYbxyc", L"xy", "[aXYb][c]", "[a][b][c]"},
        {L"", L",", "[]", "[]"},
        {L"ab", L"", "[ab]", "[ab]"},
    };
    for (const auto& [source, separatorText, exact, noCase] : cases) {
        inEveryTextForm(separatorText, [string = text(source), exact = exact, noCase = noCase](const auto& separator) {
            EXPECT_EQ(tokensOf([&](StringPos& p, int*) { return string->nextToken(p, separator); }), exact);
            EXPECT_EQ(tokensOf([&](StringPos& p, int*) { return string->nextTokenNoCase(p, separator); }), noCase);
        });
    }
}

TEST_P(Tokens, ReportTheirSeparator)
{
    const String string = text(L"a, bxcXd");
    EXPECT_EQ(tokensOf([&](StringPos& p, int*) { return string->nextToken(p, 'x'); }), "[a, b][cXd]");
    EXPECT_EQ(tokensOf([&](StringPos& p, int*) { return string->nextTokenNoCase(p, 'x'); }), "[a, b][c][d]");
    // The empty text is passed over as a separator but keeps its number, so x is still reported as
    // 2.
    inEveryArrayForm({L", ", L"", L"x"}, [&](const auto& any, const auto&) {
        EXPECT_EQ(tokensOf([&](StringPos& p, int* n) { return string->nextTokenAny(p, any, n); }), "[a]0[b]2[cXd]");
        EXPECT_EQ(tokensOf([&](StringPos& p, int* n) { return string->nextTokenAnyNoCase(p, any, n); }),
                  "[a]0[b]2[c]2[d]");
    });
    inEverySetForm(L"x,", [&](const auto& set) {
        // Each comma separates by itself here, so the space behind it stays in the token.
        EXPECT_EQ(tokensOf([&](StringPos& p, int* n) { return string->nextTokenAnyOf(p, set, n); }), "[a]1[ b]0[cXd]");
        EXPECT_EQ(tokensOf([&](StringPos& p, int* n) { return string->nextTokenAnyOfNoCase(p, set, n); }),
                  "[a]1[ b]0[c]0[d]");
    });
}

using Counting = EveryEncoding;
INSTANTIATE_TEST_SUITE_P(, Counting, EveryEncoding::encodings(), EveryEncoding::nameOf);

TEST_P(Counting, TakesMatchesThatDoNotOverlap)
{
    const String string = text(L"éééÉ banana");
    EXPECT_EQ(std::pair(string->count(U'é'), string->countNoCase(U'é')), std::pair(3, 4));
    EXPECT_EQ(string->count(""), 0);
    // Of three é, the first two make one match and the third is left over. Without regard to case
    // it pairs with the É, which makes 2.
    inEveryTextForm(L"éé", [&](const auto& needle) {
        EXPECT_EQ(std::pair(string->count(needle), string->countNoCase(needle)), std::pair(1, 2));
    });
    // At each a in banana the earlier listed an is tried before a, which gives an, an and a.
    // Without regard to case the B adds the fourth match, and the empty needle adds none.
    inEveryArrayForm({L"", L"an", L"a", L"B"}, [&](const auto& needles, const auto&) {
        EXPECT_EQ(std::pair(string->countAny(needles), string->countAnyNoCase(needles)), std::pair(3, 4));
    });
    inEverySetForm(L"anB", [&](const auto& set) {
        EXPECT_EQ(std::pair(string->countAnyOf(set), string->countAnyOfNoCase(set)), std::pair(5, 6));
    });
}

// The search reads no unit beyond the text, also where a needle of one pair ends a text of whole stretches.
TEST(SearchInUnusualText, ReadsNothingBehindTheText)
{
    constexpr int kUnits = 32;
    // A vector has no terminator, so reading one unit too far would leave its memory.
    std::vector<char16_t> units(kUnits, u'x');
    // The two units form the pair of U+1F3B5 and are the last in the text, at 30 and 31, so a look
    // at the unit behind a candidate would already be outside.
    units[kUnits - 2] = 0xD83C;
    units[kUnits - 1] = 0xDFB5;
    const TextView text(units.data(), kUnits * 2, -1, *getUTF16Encoding());
    // An array and not a string literal, which would add a zero as a second character to look for.
    const char32_t needle[] = {U'\U0001F3B5'};
    const Match match = findInUTF16(text, {0, 0}, needle);
    EXPECT_EQ(match.begin, (StringPos{kUnits - 2, (kUnits - 2) * 2}));
}

} // namespace
} // namespace orlo
