#pragma once

#include "core/io/IDataInStream.h"
#include "core/io/IDataOutStream.h"
#include "core/object/CObject.h"
#include "tests/support/Text.h"

#include <sstream>

namespace orlo {

/// A typed stream whose format is readable: each value is followed by a mark for its type, as in "2.5d3iabc" for a
/// double, an integer and three raw bytes, or "cda'" for a string. Reading gives back what was written.
class CWire final : public CObject, public virtual IDataOutStream, public virtual IDataInStream {
public:
    explicit CWire(std::string transcript = {})
        : m_bytes(std::move(transcript))
    {
    }

    /// What was written and not yet read.
    const std::string& transcript() const { return m_bytes; }

    void writeInt32(int value) override { put(value, 'i'); }
    void writeDouble(double value) override { put(value, 'd'); }
    void writeString(const String& value) override { put(utf8(value), '\''); }

    int write(const void* data, int count) override
    {
        m_bytes.append(static_cast<const char*>(data), static_cast<std::size_t>(count));
        return count;
    }

    int readInt32() override { return std::stoi(takeUpTo('i')); }
    double readDouble() override { return std::stod(takeUpTo('d')); }
    String readString() override { return String::fromUTF8(takeUpTo('\'').c_str()); }

    int read(void* buffer, int count) override
    {
        return skip(static_cast<int>(m_bytes.copy(static_cast<char*>(buffer), static_cast<std::size_t>(count))));
    }

    int skip(int count) override
    {
        m_bytes.erase(0, static_cast<std::size_t>(count));
        return count;
    }

    bool isEndOfStream() const override { return m_bytes.empty(); }

private:
    void put(const auto& value, char mark) { m_bytes += (std::ostringstream() << value << mark).str(); }

    std::string takeUpTo(char mark)
    {
        std::string value = m_bytes.substr(0, m_bytes.find(mark));
        m_bytes.erase(0, value.size() + 1);
        return value;
    }

    void flush() override {}
    std::uint64_t getPosition() const override { return 0; }
    std::uint64_t getSize() const override { return m_bytes.size(); }
    bool isClosed() const override { return false; }
    void close() override {}
    P<IURI> getURI() const override { return nullptr; }

    std::string m_bytes;
};

} // namespace orlo
