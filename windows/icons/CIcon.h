#pragma once

#include "core/object/CObject.h"
#include "windows/icons/IWin32Icon.h"

namespace orlo::win32 {

/// Wraps an icon handle, which it may or may not own.
class CIcon final : public CObject, public virtual IWin32Icon {
public:
    CIcon(HICON handle, bool owned);
    CIcon(const CIcon&) = delete;
    CIcon& operator=(const CIcon&) = delete;
    ~CIcon() override;

    IconSize getSize() const override;
    void setOwnsHandle(bool owned) override { m_owned = owned; }
    bool ownsHandle() const override { return m_owned; }
    HICON getHandle() const override { return m_handle; }

private:
    HICON m_handle;
    bool m_owned;
};

} // namespace orlo::win32
