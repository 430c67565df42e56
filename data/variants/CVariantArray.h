#pragma once

#include "core/object/CObject.h"
#include "data/variants/IVariant.h"

#include <span>
#include <vector>

namespace orlo {

/// Variants in the order in which they were added.
class CVariantArray : public CObject, public virtual IVariant {
public:
    CVariantArray() = default;
    /// Throws CInvalidArgError for a null element.
    explicit CVariantArray(std::vector<P<IVariant>> elements);

    /// Throws CInvalidArgError for null.
    void add(P<IVariant> value);

    int getCount() const { return static_cast<int>(m_elements.size()); }
    /// Throws CInvalidArgError for an index out of range.
    P<IVariant> get(int index) const;
    /// Valid until the next `add`.
    std::span<const P<IVariant>> getElements() const { return m_elements; }

    /// The elements' texts, joined by ", ".
    String toString(OfValue = {}) const override;
    P<IVariant> clone() const override;

private:
    std::vector<P<IVariant>> m_elements;
};

} // namespace orlo
