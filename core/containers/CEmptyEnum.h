#pragma once

#include "core/containers/IEnum.h"
#include "core/object/CObject.h"

namespace orlo {

/// The enumeration of nothing.
class CEmptyEnum final : public CObject, public virtual IEnum {
public:
    bool hasNext() const override { return false; }
    std::uint32_t getCount() const override { return 0; }
    PC<IBase> next() override { return nextMutable(); }
    void reset() override {}
    P<IBase> nextMutable() override;
};

} // namespace orlo
