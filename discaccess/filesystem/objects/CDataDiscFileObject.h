#pragma once

#include "discaccess/discs/IDisc.h"
#include "discaccess/filesystem/objects/CReadOnlyFileObject.h"
#include "discaccess/filesystem/objects/IFileObject.h"

namespace orlo {
class IFileType;
}

namespace zorvpp {

/// A file or folder of a data disc, as it was when a cursor of the library stood on it.
class CDataDiscFileObject final : public CReadOnlyFileObject, public virtual zorvpp::IFileObject {
public:
    /// Does not keep the cursor. Throws CUnknownURIScheme for a disc whose root cannot name entries.
    CDataDiscFileObject(PC<IDisc> disc, ZORV_HANDLE cursor);

    bool isFile() const override { return m_isFile; }
    bool isContainer() const override { return m_isFolder; }
    String getName() const override { return m_name; }
    std::uint64_t getSize() const override { return m_size; }
    std::int64_t getLastAccessTime() const override { return m_lastAccessTime; }
    std::int64_t getLastWriteTime() const override { return m_lastWriteTime; }
    std::int64_t getCreationTime() const override { return m_creationTime; }
    /// Null when the library gave no path for the entry.
    P<IURI> getURI() const override { return m_uri; }
    P<IURI> getIconURI(bool open) const override;
    String getTypeDescription() const override;
    P<IURI> getSourceURI() const override { return m_sourceURI; }

private:
    bool isOnVirtualDisc() const { return static_cast<bool>(m_sourceURI); }
    /// Null when the system knows none.
    P<orlo::IFileType> findFileType() const;

    const PC<IDisc> m_disc;
    const bool m_isFile;
    const bool m_isFolder;
    const String m_name;
    const std::uint64_t m_size;
    const std::int64_t m_lastAccessTime;
    const std::int64_t m_lastWriteTime;
    const std::int64_t m_creationTime;
    const P<IURI> m_uri;
    const P<IURI> m_sourceURI;
};

} // namespace zorvpp
