#pragma once

#include "core/text/TextView.h"

#include <array>
#include <iterator>

namespace orlo {

/// Walks the code points of a text, decoding a window of them at a time. The text must outlive it.
///
///     for (CCharCursor cursor(text); cursor.advance();)
///         use(cursor.getChar(), cursor.getPosition());
///
///     for (const char32_t character : CCharCursor(text))
///         use(character);
class CCharCursor {
public:
    enum class Direction { forward, backward };

    /// A forward walk begins with the character at `origin`, a backward walk with the one before it. npos is the end.
    explicit CCharCursor(const TextView& text, StringPos origin = StringPos::begin,
                         Direction direction = Direction::forward)
        : m_text(text)
        , m_origin(text.clamp(origin))
        , m_direction(direction)
        , m_fillFrom(m_origin)
    {
    }

    /// Goes on as if the walk began at `target`.
    void seek(StringPos target);

    /// Steps to the next character, which at first is the first one. False at the end.
    bool advance() { return ++m_current < m_windowSize || fill(); }

    char32_t getChar() const { return m_window[m_current]; }

    /// npos once the walk has ended.
    StringPos getPosition() const;

    /// The position behind the current character of a forward walk.
    StringPos getNextPosition() const { return {getPosition().index + 1, m_offsets[m_current + 1]}; }

    /// The number of characters in a walk from the origin.
    int getLength() const { return remainingFrom(m_origin); }

    /// What a walk from the origin comes to in `target`. False, with the sums so far, at a character that it lacks.
    bool measure(const ICharEncoding& target, int& byteLength, int& length);

    /// Writes a walk from the origin and returns the offset behind it. A character that `target` lacks, or that does
    /// not fit, is left out.
    int encodeTo(const ICharEncoding& target, void* buffer, int bufferSize, int offset);

    struct Iterator {
        char32_t operator*() const { return cursor->getChar(); }
        void operator++() { valid = cursor->advance(); }
        bool operator==(std::default_sentinel_t) const { return !valid; }

        CCharCursor* cursor;
        bool valid;
    };

    Iterator begin() { return {this, advance()}; }
    static std::default_sentinel_t end() { return {}; }

private:
    static constexpr int kWindowSize = 16;

    int remainingFrom(StringPos position) const
    {
        return m_direction == Direction::forward ? m_text.length - position.index : position.index;
    }

    bool fill();
    void fillForward(int count);
    void fillBackward(int count);

    TextView m_text;
    StringPos m_origin;
    Direction m_direction;
    StringPos m_fillFrom;
    int m_current = -1;
    int m_windowSize = 0;
    std::array<char32_t, kWindowSize> m_window;
    std::array<int, kWindowSize + 1> m_offsets;
};

} // namespace orlo
