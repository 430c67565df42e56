#pragma once

#include "windows/shell/IFileType.h"

namespace orlo {

/// Receives the types of IFileTypesManager::enumFileTypes.
class IFileTypeEnumCallback : public virtual IBase {
public:
    /// False stops the walk.
    virtual bool onFileType(IFileType* type, void* context) = 0;
};

/// Tells the types of extensions and files, and remembers its answers. Any thread that has initialised COM may use it.
class IFileTypesManager : public virtual IBase {
public:
    /// Walks the types of all registered extensions and then their groups; `callback` may be null. Returns whether
    /// the walk reached its end.
    virtual bool enumFileTypes(IFileTypeEnumCallback* callback, void* context) = 0;
    /// `extension` has its leading dot and any case. Null when the system does not know it.
    virtual P<IFileType> getFileTypeOfExtension(const String& extension) = 0;
    /// Folders, programs and shortcuts each have a type of their own, other files that of their extension. May be null.
    virtual P<IFileType> getFileTypeOfFile(const IURI& file) = 0;
};

/// The process-wide file-types manager.
const P<IFileTypesManager>& getFileTypesManager();

} // namespace orlo
