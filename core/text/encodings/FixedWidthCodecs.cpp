/*
 * Builds the byte-to-character table of CodePageCodec once, on first use, by asking the system for
 * the character of each byte value.
 */
#include "core/text/encodings/FixedWidthCodecs.h"

#include "core/platform/CodePage.h"

namespace orlo {

const CodePageCodec::Table& CodePageCodec::systemTable()
{
    static const Table table = [] {
        Table characters{};
        for (std::size_t byte = 0; byte < characters.size(); ++byte)
            characters[byte] = win32::ansiCharToWChar(static_cast<char>(byte));
        return characters;
    }();
    return table;
}

} // namespace orlo
