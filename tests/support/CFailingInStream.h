#pragma once

#include "core/errors/CError.h"
#include "data/streams/StreamAdapters.h"

#include <algorithm>
#include <cstdint>

namespace orlo {

/// How a stream fails at its byte: a read throws CError, as on a scratched disc, or every read gives nothing while the
/// stream never ends, as a pipe whose writer hangs.
enum class ReadFailure { throws, stalls };

/// Reads another stream until byte `failAt`, and delivers the bytes before it; from there it fails as `failure` says.
class CFailingInStream final : public TInStreamAdapter<IInStream> {
public:
    CFailingInStream(P<IInStream> inner, std::uint64_t failAt, ReadFailure failure = ReadFailure::throws)
        : TInStreamAdapter(std::move(inner))
        , m_failAt(failAt)
        , m_failure(failure)
    {
    }

    int read(void* buffer, int count) override
    {
        const std::uint64_t room = m_failAt - std::min(m_failAt, getPosition());
        if (room == 0 && m_failure == ReadFailure::throws)
            throw CError("The device is not ready.");
        return inner().read(buffer, static_cast<int>(std::min<std::uint64_t>(room, static_cast<std::uint64_t>(count))));
    }

    bool isEndOfStream() const override { return m_failure == ReadFailure::stalls ? false : inner().isEndOfStream(); }

private:
    std::uint64_t m_failAt;
    ReadFailure m_failure;
};

} // namespace orlo
