#pragma once

#include "core/text/CCharCursor.h"
#include "core/text/TTextArray.h"
#include "core/text/algorithms/Match.h"
#include "core/text/casing/CaseFolder.h"

#include <array>
#include <cstddef>
#include <memory_resource>
#include <span>
#include <vector>

namespace orlo {

/// What a string operation looks for, as a list of needles: one for a text or a code point, one for each item of an
/// array, one for each member of a set. Where several match at one place, the first in the list wins.
class Pattern {
public:
    Pattern(const TextView& text, Case sensitivity);
    Pattern(char32_t character, Case sensitivity);

    template <CodeUnit Char>
    Pattern(const TTextArg<Char>& set, Case sensitivity)
        : m_fold(sensitivity)
    {
        addMembers(TextView(set));
    }

    template <class Item>
    Pattern(const TTextArray<Item>& texts, Case sensitivity)
        : m_fold(sensitivity)
    {
        m_needles.reserve(static_cast<std::size_t>(texts.measure()));
        for (const Item item : std::span(texts.items, static_cast<std::size_t>(texts.count)))
            addText(viewOf(item));
    }

    /// The first match from `from` on, and the last that begins at or before `at`. An empty needle matches right
    /// there.
    Match findFirst(const TextView& text, StringPos from) const;
    Match findLast(const TextView& text, StringPos at) const;

    /// As findFirst, but blind to empty needles: for callers that go on behind each match.
    Match findNext(const TextView& text, StringPos from) const;

    /// The number of matches that do not overlap.
    int countIn(const TextView& text) const;

    /// Whether some needle begins with the character; for a set, whether it is a member.
    bool canBeginWith(char32_t character) const
    {
        const char32_t folded = m_fold(character);
        return (m_firstCharacters & signatureOf(folded)) != 0 && hasNeedleBeginningWith(folded);
    }

private:
    using Needle = std::span<const char32_t>;

    static constexpr std::size_t kInlineBytes = 1024;

    static TextView viewOf(const wchar_t* text) { return text; }
    static TextView viewOf(const char* text) { return text; }
    static TextView viewOf(const IString* text) { return text ? TextView(*text) : TextView(""); }

    /// One of 64 bits, by which most characters are turned down at a glance.
    static std::uint64_t signatureOf(char32_t character) { return std::uint64_t{1} << character % 64; }

    Needle decode(const TextView& text);
    void add(Needle needle);
    void addText(const TextView& text) { add(decode(text)); }
    void addMembers(const TextView& set);

    bool hasNeedleBeginningWith(char32_t folded) const;
    Match matchAt(const TextView& text, StringPos at) const;
    Match matchAtOrEmpty(const TextView& text, StringPos at) const;
    Match matchCurrent(const CCharCursor& cursor) const;
    bool continuesWith(CCharCursor& cursor, Needle rest) const;

    CaseFolder m_fold;
    std::uint64_t m_firstCharacters = 0;
    int m_firstEmpty = -1;

    // Only an unusually long list of needles reaches the heap.
    std::array<std::byte, kInlineBytes> m_inline;
    std::pmr::monotonic_buffer_resource m_memory{m_inline.data(), m_inline.size()};
    std::pmr::vector<Needle> m_needles{&m_memory};
};

} // namespace orlo
