#include "windows/files/CDiskReplacement.h"

#include "core/errors/CStreamClosedError.h"
#include "data/uri/CURI.h"
#include "windows/files/LocalPath.h"
#include "windows/files/LocalRename.h"
#include "windows/files/Names.h"
#include "windows/support/Win32Error.h"

namespace orlo::win32 {
namespace {

/// Beside the target, so that the move stays on its volume and in its folder's rights.
P<IURI> asideOf(const IURI& target)
{
    const P<IURI> aside = newObject<CURI>(null, makeRandomName(L"~", L".tmp"));
    aside->resolve(target);
    return aside;
}

} // namespace

CDiskReplacement::CDiskReplacement(const IURI& target, bool overwrite)
    : m_target(target.clone())
    , m_targetPath(renamedEntryPathOf(target))
    , m_aside(asideOf(target))
    , m_asidePath(renamedEntryPathOf(*m_aside))
    , m_overwrite(overwrite)
    , m_stream(newObject<CDiskIOStream>(*m_aside, StreamShareMode::exclusive, StreamCreation::createAlways,
                                        StreamAccess::write, false))
{
}

CDiskReplacement::~CDiskReplacement()
{
    try {
        close();
    } catch (...) {
        // A destructor may not throw; what cannot be deleted is only a stray file, not a lost one.
    }
}

void CDiskReplacement::close()
{
    if (!m_isSettled)
        discard();
}

void CDiskReplacement::commit()
{
    if (m_isSettled)
        throw CStreamClosedError();
    // What the cache still holds would be lost with the old file, should the system fail before it is written.
    m_stream->flush();
    m_stream->close();

    const DWORD flags = MOVEFILE_WRITE_THROUGH | (m_overwrite ? MOVEFILE_REPLACE_EXISTING : 0);
    if (const DWORD error = tryMoveIntoPlace(m_asidePath, m_targetPath, flags)) {
        discard();
        throwWin32Error(error, m_target.get());
    }
    m_isSettled = true;
}

void CDiskReplacement::discard()
{
    m_isSettled = true;
    m_stream->close();
    DeleteFileW(m_asidePath.c_str());
}

} // namespace orlo::win32
