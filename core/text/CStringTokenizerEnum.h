#pragma once

#include "core/object/CObject.h"
#include "core/text/String.h"

namespace orlo {

/// Walks the pieces of a text between separators. The text ends at its first U+0000, and a separator at its very end
/// starts no further piece.
class CStringTokenizerEnum : public CObject {
public:
    CStringTokenizerEnum(const String& text, wchar_t separator);

    bool hasNext() const { return *m_cursor != 0; }

    /// The next piece as a UTF-16 string of its own; the null string for an empty piece and past the end.
    String next();

    /// The number of pieces of the whole text, wherever the walk stands.
    int count() const;

    /// Goes back to the first piece.
    void reset() { m_cursor = start(); }

private:
    const wchar_t* start() const;

    String m_text;
    const wchar_t* m_cursor;
    wchar_t m_separator;
};

} // namespace orlo
