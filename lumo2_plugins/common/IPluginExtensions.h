#pragma once

#include "core/io/ISerializable.h"
#include "core/text/String.h"

namespace lumo2::common {

/// The file extensions that a plug-in handles, without their dots.
class IPluginExtensions : public virtual orlo::ISerializable {
public:
    virtual int getCount() const = 0;

    /// The index lies between 0 and `getCount() - 1`.
    virtual orlo::String get(int index) const = 0;
};

} // namespace lumo2::common
