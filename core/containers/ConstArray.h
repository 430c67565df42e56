#pragma once

#include "core/containers/IConstArray.h"

namespace orlo {

/// A handle that starts with a new, empty IConstArray: fill it, then hand out getEnum() of it. Copies share the array.
class ConstArray {
public:
    ConstArray();

    IConstArray* operator->() const { return m_array.get(); }
    IConstArray& operator*() const { return *m_array; }
    operator const P<IConstArray>&() const { return m_array; }

private:
    P<IConstArray> m_array;
};

} // namespace orlo
