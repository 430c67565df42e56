#pragma once

#include "core/object/CObject.h"
#include "windows/icons/IIconFactory.h"
#include "windows/support/Handles.h"
#include "windows/support/WindowsVersion.h"

#include <commctrl.h>

namespace orlo::win32 {

/// Loads the URIs of IconURI.h. It does not change after its construction, for which COM must be initialised.
class CIconFactory final : public CObject, public virtual IIconFactory {
public:
    CIconFactory();

    P<IIcon> loadIcon(const IURI& uri, int width, int height) const override;
    P<IIcon> tryLoadIcon(const IURI& uri, int width, int height) const override;
    P<IURI> getStandardIconURI(StandardIconId id) const override;
    P<IURI> createIconURI(const void* pixels, int stride, int height) const override;

private:
    IconHandle loadIconHandle(const IURI& uri, IconSize size) const;

    /// The system's own list, which is shared and never destroyed.
    HIMAGELIST m_smallIcons;
    WindowsVersion m_version = getWindowsVersion();
};

} // namespace orlo::win32
