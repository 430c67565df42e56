#pragma once

#include "core/text/CString.h"

namespace orlo {

/// A stretch of another string's bytes, which it keeps alive. Never terminated.
class CStringSlice final : public CString {
public:
    CStringSlice(const TextView& text, const IBase& parent)
        : CString(text.data, text.byteLength, text.length, false, *text.encoding, BufferMode::borrow)
        , m_parent(&parent)
    {
    }

private:
    // Slices of slices would otherwise form a chain, and releasing a long one would overflow the stack.
    const IBase& getOwnerOfBytes() const override { return *m_parent; }

    PC<IBase> m_parent;
};

} // namespace orlo
