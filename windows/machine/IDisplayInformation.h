#pragma once

#include "core/object/P.h"
#include "windows/machine/IDisplaySetting.h"

namespace orlo {

class IArray;

/// A display adapter as it was when this object was made.
class IDisplayInformation : public virtual IBase {
public:
    virtual String getName() const = 0;
    /// The position and size of the current setting.
    virtual Rect getBounds() const = 0;
    /// Never null: a mode that the system does not tell has 0 in every field.
    virtual P<IDisplaySetting> getCurrentSetting() const = 0;
    /// An IDisplaySetting for each mode that the adapter offers, in the system's order.
    virtual P<IArray> getSettings() const = 0;
};

} // namespace orlo
