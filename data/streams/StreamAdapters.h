#pragma once

#include "core/io/IInStream.h"
#include "core/io/IOutStream.h"
#include "core/io/ISeekableStream.h"
#include "core/object/CObject.h"

#include <utility>

namespace orlo {

/// The base of a stream that is built on another one. It and the templates below forward every operation to that inner
/// stream, so that a derived class overrides only what it changes.
template <class Inner>
class TStreamAdapter : public CObject, public virtual IStreamBase {
public:
    explicit TStreamAdapter(P<Inner> inner)
        : m_inner(std::move(inner))
    {
    }

    std::uint64_t getPosition() const override { return m_inner->getPosition(); }
    std::uint64_t getSize() const override { return m_inner->getSize(); }
    bool isClosed() const override { return m_inner->isClosed(); }
    void close() override { m_inner->close(); }
    P<IURI> getURI() const override { return m_inner->getURI(); }

protected:
    Inner& inner() const { return *m_inner; }

private:
    P<Inner> m_inner;
};

/// Shows the input side of the inner stream.
template <class Inner>
class TInStreamAdapter : public TStreamAdapter<Inner>, public virtual IInStream {
public:
    using TStreamAdapter<Inner>::TStreamAdapter;

    int readFully(void* buffer, int count) override { return this->inner().readFully(buffer, count); }
    int read(void* buffer, int count) override { return this->inner().read(buffer, count); }
    int skipFully(int count) override { return this->inner().skipFully(count); }
    int skip(int count) override { return this->inner().skip(count); }
    bool isEndOfStream() const override { return this->inner().isEndOfStream(); }
};

/// Shows the output side of the inner stream.
template <class Inner>
class TOutStreamAdapter : public TStreamAdapter<Inner>, public virtual IOutStream {
public:
    using TStreamAdapter<Inner>::TStreamAdapter;

    int write(const void* data, int count) override { return this->inner().write(data, count); }
    void flush() override { this->inner().flush(); }
};

/// Adds the inner stream's markers and seeking to one of the adapters above.
template <class Adapter>
class TSeekableStreamAdapter : public Adapter, public virtual ISeekableStream {
public:
    using Adapter::Adapter;

    P<IStreamMarker> createMarker() const override { return this->inner().createMarker(); }
    void reset(const IStreamMarker& marker) override { this->inner().reset(marker); }
    void seek(std::int64_t position) override { this->inner().seek(position); }
    void seekFromEnd(std::int64_t offset) override { this->inner().seekFromEnd(offset); }
    void seekRelative(std::int64_t offset) override { this->inner().seekRelative(offset); }
};

} // namespace orlo
