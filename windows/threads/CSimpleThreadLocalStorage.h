#pragma once

#include "core/object/CObject.h"
#include "core/runtime/ISimpleThreadLocalStorage.h"
#include "windows/support/Handles.h"

namespace orlo::win32 {

/// A Windows thread-local slot.
class CSimpleThreadLocalStorage final : public CObject, public virtual ISimpleThreadLocalStorage {
public:
    /// Throws `std::bad_alloc` when the process has no slot left.
    CSimpleThreadLocalStorage();

    void setValue(void* value) override { TlsSetValue(m_slot.get(), value); }
    void* getValue() const override { return TlsGetValue(m_slot.get()); }

private:
    TUniqueHandle<DWORD, TlsFree, static_cast<std::intptr_t>(TLS_OUT_OF_INDEXES)> m_slot;
};

} // namespace orlo::win32
