#include "core/memory/TArenaPlaced.h"

#include <new>

namespace orlo {

void* ArenaPlacement::placeOnTheHeap(std::size_t size)
{
    return behind(static_cast<Header*>(::operator new(sizeof(Header) + size)), nullptr);
}

void ArenaPlacement::removeFromTheHeap(Header* header) noexcept
{
    ::operator delete(header);
}

} // namespace orlo
