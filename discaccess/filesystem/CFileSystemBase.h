#pragma once

#include "discaccess/discs/IDisc.h"
#include "discaccess/filesystem/CRootedFileSystem.h"

namespace zorvpp {

/// The file system of a disc, which it keeps open.
class CFileSystemBase : public CRootedFileSystem {
public:
    explicit CFileSystemBase(PC<IDisc> disc)
        : CRootedFileSystem(disc->getRootURI())
        , m_disc(std::move(disc))
    {
    }

protected:
    const PC<IDisc>& disc() const { return m_disc; }

private:
    const PC<IDisc> m_disc;
};

} // namespace zorvpp
