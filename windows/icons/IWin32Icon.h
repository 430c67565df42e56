#pragma once

#include "windows/icons/IIcon.h"

#include <windows.h>

namespace orlo::win32 {

/// An icon as a Windows handle.
class IWin32Icon : public virtual IIcon {
public:
    /// An icon that owns its handle destroys it when the last reference goes.
    virtual void setOwnsHandle(bool owned) = 0;
    virtual bool ownsHandle() const = 0;
    virtual HICON getHandle() const = 0;
};

} // namespace orlo::win32
