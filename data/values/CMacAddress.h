#pragma once

#include "core/object/CObject.h"
#include "core/text/String.h"

#include <array>
#include <cstdint>

namespace orlo {

/// The hardware address of a network adapter.
class CMacAddress final : public CObject {
public:
    static constexpr int kSize = 6;
    using Bytes = std::array<std::uint8_t, kSize>;

    /// Copies `kSize` bytes.
    explicit CMacAddress(const unsigned char* bytes);
    /// Reads six pairs of hexadecimal digits, joined by "-", by ":" or by nothing. Throws CException for anything else.
    explicit CMacAddress(const String& text);

    /// Such as "00-1A-2B-3C-4D-5E".
    String toString() const override;

private:
    static Bytes parse(const String& text);

    Bytes m_bytes{};
};

} // namespace orlo
