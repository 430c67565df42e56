#pragma once

#include "core/object/IBase.h"

namespace orlo {

/// An icon's extent in pixels.
struct IconSize {
    int width = 0;
    int height = 0;

    bool operator==(const IconSize&) const = default;
};

/// An icon that is loaded and ready to be drawn.
class IIcon : public virtual IBase {
public:
    /// 0 by 0 when the system does not know the icon.
    virtual IconSize getSize() const = 0;
};

} // namespace orlo
