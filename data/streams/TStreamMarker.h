#pragma once

#include "core/io/IStreamMarker.h"
#include "core/object/CObject.h"
#include "core/object/Cast.h"

#include <cstdint>

namespace orlo {

/// What the streams of the class `Stream`, and no others, can return to.
template <class Stream>
class TPositionMarker : public virtual IStreamMarker {
public:
    virtual std::uint64_t getPosition() const = 0;
};

/// The marker of every stream of the class `Stream`: a bare position, which may outlive the stream that made it.
template <class Stream>
class TStreamMarker final : public CObject, public virtual TPositionMarker<Stream> {
public:
    explicit TStreamMarker(std::uint64_t position)
        : m_position(position)
    {
    }

    /// The position to seek to. Throws CCastError for the marker of another class of stream.
    static std::int64_t positionOf(const IStreamMarker& marker)
    {
        return static_cast<std::int64_t>(castOrThrow<TPositionMarker<Stream>>(&marker)->getPosition());
    }

    std::uint64_t getPosition() const override { return m_position; }
    void discard() override {}

private:
    std::uint64_t m_position;
};

} // namespace orlo
