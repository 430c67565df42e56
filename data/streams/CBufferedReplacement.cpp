#include "data/streams/CBufferedReplacement.h"

#include "core/errors/CStreamClosedError.h"
#include "core/memory/IMemoryBlock.h"
#include "data/streams/IStreamManager.h"

namespace orlo {

CBufferedReplacement::CBufferedReplacement(const IURI& target)
    : m_target(target.clone())
{
}

void CBufferedReplacement::close()
{
    m_buffer->clear();
    m_buffer->close();
}

void CBufferedReplacement::commit()
{
    if (isClosed())
        throw CStreamClosedError();
    const P<IMemoryBlock> bytes = m_buffer->getMemoryBlock();
    const P<IOutStream> target =
        openOutStream(*m_target, StreamShareMode::exclusive, StreamCreation::createAlways, false);
    target->write(bytes->getData(), bytes->getSize());
    target->close();
    close();
}

} // namespace orlo
