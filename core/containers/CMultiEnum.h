#pragma once

#include "core/containers/IEnum.h"
#include "core/object/CObject.h"

#include <cstddef>
#include <vector>

namespace orlo {

/// Delivers the items of several enumerators, one after the other. Resetting it resets all of them.
template <class Enum>
class TMultiEnum : public CObject, public virtual Enum {
public:
    /// Appends an enumerator. Throws CInvalidObjectStateError once any other operation has been called, and
    /// CInvalidArgError for a null one.
    void add(P<Enum> part);

    bool hasNext() const override;
    std::uint32_t getCount() const override;
    PC<IBase> next() override;
    void reset() override;

protected:
    /// The enumerator that holds the next item. Throws CEndOfEnumError when there is none.
    Enum& currentPart();

private:
    std::vector<P<Enum>> m_parts;
    std::uint32_t m_count = 0;
    mutable std::size_t m_index = 0;
    mutable bool m_locked = false;
};

extern template class TMultiEnum<IConstEnum>;
extern template class TMultiEnum<IEnum>;

/// Chains read-only enumerators.
class CConstMultiEnum final : public TMultiEnum<IConstEnum> {};

/// Chains enumerators of modifiable items.
class CMultiEnum final : public TMultiEnum<IEnum> {
public:
    P<IBase> nextMutable() override { return currentPart().nextMutable(); }
};

} // namespace orlo
