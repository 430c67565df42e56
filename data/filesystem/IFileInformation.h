#pragma once

#include "core/object/IBase.h"
#include "core/object/P.h"

#include <cstdint>

namespace orlo {

class CVersion;
class IFileTimes;
class String;

/// A file's version information, size and times. A text that the file does not carry is empty.
class IFileInformation : public virtual IBase {
public:
    virtual String getCompanyName() const = 0;
    virtual String getLegalCopyright() const = 0;
    virtual String getLegalTrademarks() const = 0;
    virtual String getOriginalFilename() const = 0;
    virtual String getProductName() const = 0;
    virtual String getProductVersion() const = 0;
    virtual String getFileDescription() const = 0;
    virtual String getInternalName() const = 0;
    virtual bool hasVersion() const = 0;

    /// Null when the file has no version.
    virtual P<CVersion> getVersion() const = 0;

    virtual std::uint64_t getSize() const = 0;
    virtual P<IFileTimes> getFileTimes() const = 0;
};

} // namespace orlo
