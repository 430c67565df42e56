#pragma once

#include "core/text/String.h"
#include "core/text/TextBuffer.h"

#include <cstddef>
#include <cstring>
#include <string_view>

namespace orlo {

/// The UTF-8 text that the printer writes. It grows in place where the heap can, and the string that it becomes takes
/// the bytes over, so a long text is never copied whole.
class JsonOutput {
public:
    void append(std::string_view bytes)
    {
        if (bytes.size() > m_capacity - m_size)
            grow(bytes.size());
        std::memcpy(static_cast<char*>(m_bytes.get()) + m_size, bytes.data(), bytes.size());
        m_size += bytes.size();
    }

    void append(char byte)
    {
        if (m_size == m_capacity)
            grow(1);
        static_cast<char*>(m_bytes.get())[m_size++] = byte;
    }

    void append(std::size_t count, char byte)
    {
        if (count > m_capacity - m_size)
            grow(count);
        std::memset(static_cast<char*>(m_bytes.get()) + m_size, byte, count);
        m_size += count;
    }

    /// A UTF-8 string of the text, which has `length` code points. The output is empty afterwards.
    String release(int length);

private:
    /// Throws std::bad_alloc.
    void grow(std::size_t more);

    TextBuffer m_bytes;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

} // namespace orlo
