#pragma once

#include "discaccess/discs/CDiscBase.h"

namespace zorvpp {

/// A disc of files and folders.
class CDataDisc : public CDiscBase {
public:
    using CDiscBase::CDiscBase;

    String getTitle() const override;
    P<IFileSystem> getFileSystem() const override;
};

} // namespace zorvpp
