#include "core/io/IOutStream.h"

#include "core/io/StreamCopy.h"
#include "core/platform/Threads.h"

namespace orlo {

void IOutStream::writeFrom(IInStream& source, void* buffer, int bufferSize, const ISignal* stop)
{
    forEachBlock(source, buffer, bufferSize, stop, [this](const void* data, int count) {
        if (count > 0)
            write(data, count);
        else
            yieldThread();
    });
}

} // namespace orlo
