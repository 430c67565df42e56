#include "core/memory/CMemoryBlock.h"

namespace orlo {

CMemoryBlock::CMemoryBlock(int size, const void* source)
{
    if (source)
        write(source, size);
    else
        setSize(size);
}

} // namespace orlo
