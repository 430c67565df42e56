#pragma once

#include "core/object/IBase.h"
#include "core/object/P.h"
#include "core/text/String.h"

namespace orlo {

class IEnum;
class IURI;

/// A kind of file, as the system's associations describe it.
class IFileType : public virtual IBase {
public:
    /// Null when the type has no icon.
    virtual P<IURI> getIconURI() const = 0;
    /// The name to show to a user.
    virtual String getName() const = 0;
    /// Enumerates strings, each with its leading dot.
    virtual P<IEnum> getExtensions() const = 0;
    /// Empty when no application is associated.
    virtual String getApplicationName() const = 0;
    /// Null when no application is associated.
    virtual P<IURI> getApplicationURI() const = 0;
};

/// What Windows knows of a file type beyond that.
class IWin32FileType : public virtual IFileType {
public:
    /// Whether this type gathers the extensions of all types of one perceived type.
    virtual bool isGroup() const = 0;
    /// A PERCEIVED value; PERCEIVED_TYPE_UNSPECIFIED when none was learned.
    virtual int getPerceivedType() const = 0;
};

} // namespace orlo
