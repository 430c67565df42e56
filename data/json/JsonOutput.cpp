/*
 * Manages the heap block behind the printer's text: it grows the block by at least doubling and
 * finally hands it to a string without copying it there.
 */
#include "data/json/JsonOutput.h"

#include "core/text/CString.h"

#include <algorithm>
#include <new>
#include <utility>

namespace orlo {
namespace {

constexpr std::size_t kFirstCapacity = 256;

/// Keeps what the buffer held when it cannot be resized.
void resize(TextBuffer& buffer, std::size_t size)
{
    void* const resized = std::realloc(buffer.get(), size);
    if (!resized)
        throw std::bad_alloc();
    // realloc has already disposed of the old block, so the buffer must forget it before taking
    // the new one.
    static_cast<void>(buffer.release());
    buffer.reset(resized);
}

} // namespace

void JsonOutput::grow(std::size_t more)
{
    // Room for the terminator is kept behind the capacity.
    const std::size_t capacity = std::max({m_size + more, 2 * m_capacity, kFirstCapacity});
    // The string takes its size as an int.
    if (!std::in_range<int>(capacity))
        throw std::bad_alloc();
    resize(m_bytes, capacity + 1);
    m_capacity = capacity;
}

String JsonOutput::release(int length)
{
    // An output without text has no block yet, but the terminator needs one.
    if (!m_bytes)
        grow(0);
    static_cast<char*>(m_bytes.get())[m_size] = '\0';
    resize(m_bytes, m_size + 1);
    const auto size = static_cast<int>(std::exchange(m_size, 0));
    m_capacity = 0;
    void* const bytes = m_bytes.release();
    return P<IString>(newObject<CString>(bytes, size, length, true, *getUTF8Encoding(), CString::BufferMode::adopt));
}

} // namespace orlo
