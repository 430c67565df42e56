#pragma once

#include "core/text/ICharEncoding.h"
#include "core/text/String.h"

#include <array>
#include <string>

namespace orlo {

inline constexpr int kMaxUTF8Bytes = 4;

/// Collects a text in time proportional to its length, which joining immutable strings would not.
class UTF8Text {
public:
    void append(char32_t character)
    {
        std::array<char, kMaxUTF8Bytes> bytes{};
        m_bytes.append(bytes.data(), bytes.data() + encodeUTF8Char(character, bytes.data(), kMaxUTF8Bytes, 0));
    }

    void append(const String& text)
    {
        for (StringPos position = StringPos::begin; position.index < text->getLength();)
            append(text->nextChar(position));
    }

    String toString() const { return String::fromUTF8(m_bytes.data(), static_cast<int>(m_bytes.size())); }

private:
    std::string m_bytes;
};

} // namespace orlo
