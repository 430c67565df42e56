#pragma once

#include "core/text/String.h"

namespace orlo {

/// Hands out the text of a file, whole or by lines. Only a line feed ends a line, and lines hold no carriage return.
/// For one thread at a time.
class ITextFileReader : public virtual IBase {
public:
    virtual bool hasMoreLines() const = 0;
    /// Goes back to the first line.
    virtual void reset() = 0;

    /// An empty line comes as the null string. Throws CException when no line is left.
    virtual String readLine() = 0;
    /// Takes all the lines that are left, with a line feed between each two.
    virtual String readAll() = 0;

    /// The lines of the whole text, wherever the reader stands.
    virtual int getLineCount() const = 0;
    /// The whole text, with its line breaks as they were.
    virtual String getText() const = 0;
};

} // namespace orlo
