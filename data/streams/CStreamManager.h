#pragma once

#include "core/runtime/Mutex.h"
#include "data/streams/CStreamFactory.h"
#include "data/streams/IStreamManager.h"

#include <vector>

namespace orlo {

/// The stream manager. It starts without factories.
class CStreamManager : public CStreamFactory, public virtual IStreamManager {
public:
    void addFactory(P<IStreamFactory> factory) override;
    void removeFactory(const IStreamFactory& factory) override;

private:
    P<IStreamBase> tryOpen(const StreamRequest& request) override;

    Mutex m_mutex;
    std::vector<P<IStreamFactory>> m_factories;
};

} // namespace orlo
