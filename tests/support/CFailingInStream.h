#pragma once

#include "core/errors/CError.h"
#include "data/streams/StreamAdapters.h"

#include <algorithm>
#include <cstdint>

namespace orlo {

/// Reads another stream until byte `failAt`, where a read fails as on a scratched disc: it delivers the bytes before
/// it, and the next read throws CError.
class CFailingInStream final : public TInStreamAdapter<IInStream> {
public:
    CFailingInStream(P<IInStream> inner, std::uint64_t failAt)
        : TInStreamAdapter(std::move(inner))
        , m_failAt(failAt)
    {
    }

    int read(void* buffer, int count) override
    {
        const std::uint64_t room = m_failAt - std::min(m_failAt, getPosition());
        if (room == 0)
            throw CError("The device is not ready.");
        return inner().read(buffer, static_cast<int>(std::min<std::uint64_t>(room, static_cast<std::uint64_t>(count))));
    }

private:
    std::uint64_t m_failAt;
};

} // namespace orlo
