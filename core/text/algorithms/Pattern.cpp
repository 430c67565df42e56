/*
 * Folds the needles once, on construction, and compares them with text that is folded as a cursor
 * reads it. A search first tests whether some needle begins with the current character, and only
 * then tries the needles in list order. An empty needle matches at the starting place itself, so
 * findFirst() and findLast() treat it apart, while findNext() passes over it.
 */
#include "core/text/algorithms/Pattern.h"

#include "core/text/algorithms/UTF16Search.h"

#include <algorithm>

namespace orlo {

Pattern::Pattern(const TextView& text, Case sensitivity)
    : m_fold(sensitivity)
{
    addText(text);
}

Pattern::Pattern(char32_t character, Case sensitivity)
    : m_fold(sensitivity)
{
    add({m_needles.get_allocator().new_object<char32_t>(m_fold(character)), 1});
}

Match Pattern::findFirst(const TextView& text, StringPos from) const
{
    if (from == StringPos::npos)
        return {};
    return m_firstEmpty >= 0 ? matchAtOrEmpty(text, text.clamp(from)) : findNext(text, from);
}

Match Pattern::findLast(const TextView& text, StringPos at) const
{
    at = text.clamp(at);
    if (m_firstEmpty >= 0)
        return matchAtOrEmpty(text, at);

    // Starting one character behind `at` makes the character at `at` the first one read backward,
    // so a match may begin there and extend past it.
    for (CCharCursor cursor(text, text.move(at, 1), CCharCursor::Direction::backward); cursor.advance();) {
        if (!canBeginWith(cursor.getChar()))
            continue;
        if (const Match match = matchAt(text, cursor.getPosition()))
            return match;
    }
    return {};
}

Match Pattern::findNext(const TextView& text, StringPos from) const
{
    // findInUTF16() compares without folding, needs a needle that is not empty and reports needle
    // 0, so it serves only a single, exact needle.
    if (m_needles.size() == 1 && !m_needles.front().empty() && m_fold.isExact() && isUTF16(text))
        return findInUTF16(text, from, m_needles.front());

    for (CCharCursor cursor(text, from); cursor.advance();) {
        if (!canBeginWith(cursor.getChar()))
            continue;
        if (const Match match = matchCurrent(cursor))
            return match;
    }
    return {};
}

int Pattern::countIn(const TextView& text) const
{
    int count = 0;
    // Going on from the end keeps matches apart: "aa" in "aaa" counts once. findNext() gives no
    // empty match, so each round moves forward.
    for (Match match = findNext(text, StringPos::begin); match; match = findNext(text, match.end))
        ++count;
    return count;
}

bool Pattern::hasNeedleBeginningWith(char32_t folded) const
{
    // Characters 64 apart share a signature bit, as '!' (33) and 'a' (97) do, so this compares
    // them in full.
    return std::ranges::any_of(m_needles, [=](Needle needle) { return !needle.empty() && needle.front() == folded; });
}

Pattern::Needle Pattern::decode(const TextView& text)
{
    auto* characters = m_needles.get_allocator().allocate_object<char32_t>(static_cast<std::size_t>(text.length));
    std::size_t count = 0;
    for (const char32_t character : CCharCursor(text))
        characters[count++] = m_fold(character);
    return {characters, count};
}

void Pattern::add(Needle needle)
{
    if (!needle.empty())
        m_firstCharacters |= signatureOf(needle.front());
    else if (m_firstEmpty < 0)
        m_firstEmpty = static_cast<int>(m_needles.size());
    m_needles.push_back(needle);
}

void Pattern::addMembers(const TextView& set)
{
    const Needle members = decode(set);
    m_needles.reserve(members.size());
    // The reference matters: each needle points into the decoded array, not at a loop variable.
    for (const char32_t& member : members)
        add({&member, 1});
}

Match Pattern::matchAt(const TextView& text, StringPos at) const
{
    CCharCursor cursor(text, at);
    return cursor.advance() ? matchCurrent(cursor) : Match();
}

Match Pattern::matchAtOrEmpty(const TextView& text, StringPos at) const
{
    const Match match = matchAt(text, at);
    // With needles "ab", "" and "a", the text "ab" gives needle 0, but "ac" gives the empty needle
    // 1, which comes before "a".
    return match && match.needle < m_firstEmpty ? match : Match{at, at, m_firstEmpty};
}

Match Pattern::matchCurrent(const CCharCursor& cursor) const
{
    const char32_t first = m_fold(cursor.getChar());
    for (std::size_t i = 0; i < m_needles.size(); ++i) {
        const Needle needle = m_needles[i];
        if (needle.empty() || needle.front() != first)
            continue;
        // Working on a copy of the cursor lets the next needle start from the same character when
        // this one fails.
        if (CCharCursor ahead = cursor; continuesWith(ahead, needle.subspan(1)))
            return {cursor.getPosition(), ahead.getNextPosition(), static_cast<int>(i)};
    }
    return {};
}

bool Pattern::continuesWith(CCharCursor& cursor, Needle rest) const
{
    for (const char32_t expected : rest) {
        if (!cursor.advance() || m_fold(cursor.getChar()) != expected)
            return false;
    }
    return true;
}

} // namespace orlo
