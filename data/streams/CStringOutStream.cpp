#include "data/streams/CStringOutStream.h"

#include "core/containers/RangeCheck.h"

namespace orlo {
namespace {

constexpr int kDefaultCapacity = 65535;

} // namespace

CStringOutStream::CStringOutStream(int capacity)
    : TOutStreamAdapter(newObject<CMemoryIOStream>())
{
    checkNotNegative(capacity, "CStringOutStream::CStringOutStream");
    inner().getMemoryBlock()->reserve(capacity == 0 ? kDefaultCapacity : capacity);
}

String CStringOutStream::getString() const
{
    const P<IMemoryBlock> block = inner().getMemoryBlock();
    return String::fromCodePage(reinterpret_cast<const char*>(block->getData()), block->getSize());
}

} // namespace orlo
