#pragma once

#include "windows/support/TUniqueHandle.h"

namespace orlo::win32 {

template <class Interface>
void releaseComObject(Interface* object)
{
    object->Release();
}

/// Owns one reference to a COM interface. `IID_PPV_ARGS(pointer.put())` receives one.
template <class Interface>
using ComPtr = TUniqueHandle<Interface*, releaseComObject<Interface>>;

} // namespace orlo::win32
