#pragma once

#include "core/io/IInStream.h"
#include "core/object/CObject.h"
#include "core/text/CStringLineTokenizerEnum.h"
#include "data/text/ByteOrderMark.h"
#include "data/text/ITextFileReader.h"

namespace orlo {

/// How to read a text that has no byte-order mark.
enum class DefaultEncoding {
    codePage,
    latin1,
    utf8,
    utf16,          ///< Little-endian.
    utf32,          ///< Little-endian.
    utf8OrCodePage, ///< UTF-8 when all of it is well-formed.
};

/// Reads and decodes all of its source when it is made, and keeps the source open for as long as it lives.
///
/// A mark of UTF-16 or UTF-32 decides the encoding, and any other mark means UTF-8. Malformed bytes are skipped, and a
/// Unicode text ends at its first U+0000.
class CTextFileReader final : public CObject, public virtual ITextFileReader {
public:
    CTextFileReader(const IURI& uri, DefaultEncoding encoding);
    CTextFileReader(P<IInStream> source, DefaultEncoding encoding);

    static ByteOrderMark detectByteOrderMark(const unsigned char* bytes, int count);
    /// -1 for a value that is no ByteOrderMark.
    static int byteOrderMarkLength(ByteOrderMark mark);

    bool hasMoreLines() const override { return m_lines->hasNext(); }
    void reset() override { m_lines->reset(); }
    String readLine() override;
    String readAll() override;
    int getLineCount() const override { return m_lines->count(); }
    String getText() const override { return m_text; }

private:
    static String load(IInStream& source, DefaultEncoding encoding);

    P<IInStream> m_source;
    String m_text;
    P<CStringLineTokenizerEnum> m_lines;
};

} // namespace orlo
