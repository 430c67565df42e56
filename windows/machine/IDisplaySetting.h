#pragma once

#include "core/object/IBase.h"
#include "windows/machine/Geometry.h"

namespace orlo {

/// One mode of a display. Immutable.
class IDisplaySetting : public virtual IBase {
public:
    virtual Size getSize() const = 0;
    /// The display's top left corner on the desktop.
    virtual Point getPosition() const = 0;
    /// In hertz.
    virtual int getFrequency() const = 0;
    virtual int getBitsPerPixel() const = 0;
    /// The pixels in a logical inch.
    virtual int getLogPixels() const = 0;
};

} // namespace orlo
