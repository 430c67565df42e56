#pragma once

#include "core/object/CObject.h"
#include "core/platform/ISignal.h"
#include "windows/support/Handles.h"

namespace orlo::win32 {

/// A signal over a manual-reset event.
class CSignalImpl final : public CObject, public virtual ISignal {
public:
    CSignalImpl();

    void set() override;
    void reset() override;
    bool isSet() const override;
    bool wait(std::uint64_t milliseconds) const override;

private:
    const KernelHandle m_event;
};

} // namespace orlo::win32
