#pragma once

#include "discaccess/CBase.h"
#include "discaccess/discs/IDisc.h"

#include <utility>

namespace zorvpp {

/// What all kinds of disc have in common: the handle, the root, and the answers that come straight from the library.
class CDiscBase : public CBase, public virtual IDisc {
public:
    /// Keeps a clone of `root`.
    CDiscBase(UniqueHandle handle, const IURI& root)
        : m_handle(std::move(handle))
        , m_root(root.clone())
    {
    }

    bool isWritable() const override { return isTrue(ZORV_DiscIsWritable(getHandle())); }
    bool isEmpty() const override { return isTrue(ZORV_DiscIsEmpty(getHandle())); }
    bool isErasable() const override { return isTrue(ZORV_DiscIsErasable(getHandle())); }
    bool isVirtual() const override { return isTrue(ZORV_DiscIsVirtual(getHandle())); }
    std::uint64_t getCapacityBytes() const override { return ZORV_DiscGetCapacityBytes(getHandle()); }
    double getFreeSpaceFraction() const override { return ZORV_DiscGetFreeSpaceFraction(getHandle()); }
    int getMediumType() const override { return ZORV_DiscGetMediumType(getHandle()); }
    P<IURI> getRootURI() const override { return m_root; }
    ZORV_HANDLE getHandle() const final { return m_handle.get(); }

private:
    const UniqueHandle m_handle;
    const P<IURI> m_root;
};

} // namespace zorvpp
