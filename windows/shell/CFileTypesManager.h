#pragma once

#include "core/runtime/Mutex.h"
#include "windows/shell/CFileType.h"
#include "windows/shell/IFileTypesManager.h"

#include <map>
#include <optional>
#include <vector>

namespace orlo::win32 {

/// The file types of the Windows shell. What it has learned once it never asks again.
class CFileTypesManager final : public CObject, public virtual IFileTypesManager {
public:
    bool enumFileTypes(IFileTypeEnumCallback* callback, void* context) override;
    P<IFileType> getFileTypeOfExtension(const String& extension) override;
    P<IFileType> getFileTypeOfFile(const IURI& file) override;

private:
    bool isScanned() const;
    bool scanFileTypes(IFileTypeEnumCallback* callback, void* context);

    template <class Describe>
    P<IFileType> findOrDescribe(const String& name, Describe describe);

    /// Never held while the shell or a callback runs.
    Mutex m_mutex;
    /// Nothing until a scan has run to its end, and unchanged from then on.
    std::optional<std::vector<P<CFileType>>> m_allTypes;
    /// By extension or path, in lower case.
    std::map<String, P<IFileType>> m_cache;
};

} // namespace orlo::win32
