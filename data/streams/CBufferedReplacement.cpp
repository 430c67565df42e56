/*
 * Collects a replacement in memory and touches the target only in commit, so closing without a
 * commit leaves the target as it was. commit ends by closing this stream, after which another
 * commit throws.
 */
#include "data/streams/CBufferedReplacement.h"

#include "core/errors/CFileError.h"
#include "core/errors/CFileNotFoundError.h"
#include "core/errors/CStreamClosedError.h"
#include "core/memory/IMemoryBlock.h"
#include "data/streams/IStreamManager.h"

namespace orlo {
namespace {

bool canBeOpened(const IURI& uri)
{
    try {
        // The opened stream is dropped at once. Errors other than a missing file pass through and
        // stop the commit before the target is emptied.
        return getStreamManager()->tryOpenInStream(uri, StreamShareMode::readWrite) != nullptr;
    } catch (const CFileNotFoundError&) {
        return false;
    }
}

} // namespace

CBufferedReplacement::CBufferedReplacement(const IURI& target, bool overwrite)
    : m_target(target.clone())
    , m_overwrite(overwrite)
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
    // Opening the target empties it, so a file that has come to exist meanwhile would be lost.
    if (!m_overwrite && canBeOpened(*m_target))
        throw CFileError("The file already exists.", m_target.get());
    const P<IMemoryBlock> bytes = m_buffer->getMemoryBlock();
    const P<IOutStream> target =
        openOutStream(*m_target, StreamShareMode::exclusive, StreamCreation::createAlways, false);
    target->write(bytes->getData(), bytes->getSize());
    // An error in closing is thrown here, while this stream is still open and holds the bytes.
    target->close();
    close();
}

} // namespace orlo
