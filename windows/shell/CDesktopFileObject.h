#pragma once

#include "core/object/CObject.h"
#include "core/text/String.h"
#include "data/filesystem/IFileObject.h"
#include "windows/shell/FileDetails.h"

namespace orlo::win32 {

/// The root of the shell namespace. It has neither size nor times, which read as all bits set, and its setters throw
/// CReadOnlyError. The calling thread must have initialised COM.
class CDesktopFileObject final : public CObject, public virtual IFileObject {
public:
    /// Throws CError when the shell cannot describe the desktop.
    CDesktopFileObject();

    bool isFolder() const override { return true; }
    bool isFile() const override { return false; }
    bool isContainer() const override { return true; }
    bool hasSubFolders() const override;
    bool isFileSystemAncestor() const override;
    String getName() const override { return m_name; }
    std::uint64_t getSize() const override { return FileDetails::kUnknownSize; }
    std::int64_t getLastAccessTime() const override { return FileDetails::kUnknownTime; }
    std::int64_t getLastWriteTime() const override { return FileDetails::kUnknownTime; }
    std::int64_t getCreationTime() const override { return FileDetails::kUnknownTime; }
    void setCreationTime(std::int64_t time) override;
    std::uint32_t getFlags() const override { return 0; }
    void setFlags(std::uint32_t flags) override;
    P<IURI> getURI() const override;
    P<IURI> getIconURI(bool open) const override;
    String getTypeDescription() const override { return null; }

private:
    String m_name;
    std::uint32_t m_attributes = 0;
};

} // namespace orlo::win32
