/*
 * Supplies only the title and the file system; construction is inherited from CDiscBase.
 */
#pragma once

#include "discaccess/discs/CDiscBase.h"

namespace zorvpp {

/// A blank disc.
class CEmptyDisc final : public CDiscBase {
public:
    using CDiscBase::CDiscBase;

    String getTitle() const override;
    P<IFileSystem> getFileSystem() const override;
};

} // namespace zorvpp
