#pragma once

#include "data/uri/CURI.h"
#include "windows/support/Handles.h"

namespace orlo::win32 {

/// A "winHandle" URI that owns its icon handle, until the first icon that is loaded from it takes that over. Its clones
/// own nothing.
class CWin32IconHandleURI final : public CURI {
public:
    explicit CWin32IconHandleURI(HICON icon);

    /// Gives up the ownership, if the URI still has it, and returns whether it had. The URI's text does not change.
    bool releaseHandle() const { return m_icon.release() != nullptr; }

private:
    mutable IconHandle m_icon;
};

} // namespace orlo::win32
