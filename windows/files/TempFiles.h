#pragma once

#include "core/io/IURI.h"

#include <vector>

// Temporary and unique files and folders, as ISystem describes them.
namespace orlo::win32 {

class FileOperations;

P<IURI> getTempFolder();
P<IURI> getCurrentFolder();

/// Makes entries under random names, and remembers the temporary files among them.
class TempFiles {
public:
    explicit TempFiles(const FileOperations& files)
        : m_files(files)
    {
    }

    P<IURI> createUniqueFile(const IURI& folder, const String& prefix, const String& suffix) const;
    P<IURI> createUniqueFolder(const IURI& folder, const String& prefix, const String& suffix) const;
    P<IURI> createTempFile(const String& prefix, const String& suffix);
    void deleteTempFiles();

private:
    bool tryCreateNewFolder(const IURI& folder) const;
    /// Removes the folders from `folder` out to `outermost`, which a call made for nothing, as long as they are empty.
    void removeMade(const IURI& folder, const P<IURI>& outermost) const;

    const FileOperations& m_files;
    std::vector<P<IURI>> m_remembered;
};

} // namespace orlo::win32
