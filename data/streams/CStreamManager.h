#pragma once

#include "core/runtime/Mutex.h"
#include "data/streams/CStreamFactory.h"
#include "data/streams/IReplacementStream.h"
#include "data/streams/IStreamManager.h"

#include <utility>
#include <vector>

namespace orlo {

/// The stream manager. It starts without factories. It asks those that offer replacements for them, in turn.
class CStreamManager : public CStreamFactory, public virtual IStreamManager, public virtual IReplacementFactory {
public:
    void addFactory(P<IStreamFactory> factory) override;
    void removeFactory(const IStreamFactory& factory) override;
    P<IReplacementStream> tryOpenReplacement(const IURI& target, bool overwrite) override;

private:
    P<IStreamBase> tryOpen(const StreamRequest& request) override;
    /// The first stream that `ask` gets of a factory, from the oldest on.
    template <class Ask>
    auto askFactories(Ask ask) -> decltype(ask(std::declval<IStreamFactory&>()));

    Mutex m_mutex;
    std::vector<P<IStreamFactory>> m_factories;
};

} // namespace orlo
