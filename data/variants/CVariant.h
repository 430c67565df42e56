#pragma once

#include "core/object/CObject.h"
#include "data/variants/IVariant.h"

#include <utility>

namespace orlo {

/// The base of the variants that hold one value.
template <class T>
class CVariant : public CObject, public virtual IVariant {
public:
    explicit CVariant(T value)
        : m_value(std::move(value))
    {
    }

    virtual T getValue() const { return m_value; }
    /// The value without a copy, which for a string would count a reference up and down again.
    const T& getValueRef() const { return m_value; }

private:
    T m_value;
};

} // namespace orlo
