#pragma once

namespace orlo {

/// The signatures with which a text file may begin.
enum class ByteOrderMark {
    none,
    utf8,
    utf16BigEndian,
    utf16LittleEndian,
    utf32BigEndian,
    utf32LittleEndian,
    utf7,
    utf1,
    utfEbcdic,
    scsu,
    bocu1,
    gb18030,
};

} // namespace orlo
