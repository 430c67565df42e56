#pragma once

#include "core/containers/IConstEnum.h"

namespace orlo {

/// An enumerator that can also hand out its items for modification.
class IEnum : public virtual IConstEnum {
public:
    /// As next(), and advancing the same position.
    virtual P<IBase> nextMutable() = 0;
};

} // namespace orlo
