#pragma once

#include "data/streams/StreamAdapters.h"

#include <algorithm>
#include <cstdint>

namespace orlo {

/// Reads another stream until byte `stallAt`, from where every read gives nothing and the stream never ends, as a pipe
/// whose writer hangs.
class CStalledInStream final : public TInStreamAdapter<IInStream> {
public:
    CStalledInStream(P<IInStream> inner, std::uint64_t stallAt)
        : TInStreamAdapter(std::move(inner))
        , m_stallAt(stallAt)
    {
    }

    int read(void* buffer, int count) override
    {
        const std::uint64_t room = m_stallAt - std::min(m_stallAt, getPosition());
        return room == 0 ? 0 : inner().read(buffer, static_cast<int>(std::min<std::uint64_t>(room, count)));
    }

    bool isEndOfStream() const override { return false; }

private:
    std::uint64_t m_stallAt;
};

} // namespace orlo
