#include "core/io/IInStream.h"

#include "core/errors/CEndOfStreamError.h"
#include "core/io/IOutStream.h"
#include "core/io/StreamCopy.h"

namespace orlo {

void IInStream::copyTo(IOutStream& target, void* buffer, int bufferSize, const ISignal* stop)
{
    forEachBlock(*this, buffer, bufferSize, stop, [&](const void* data, int count) { target.write(data, count); });
}

int IInStream::readFully(void* buffer, int count)
{
    if (read(buffer, count) != count)
        throw CEndOfStreamError();
    return count;
}

int IInStream::skipFully(int count)
{
    if (skip(count) != count)
        throw CEndOfStreamError();
    return count;
}

} // namespace orlo
