#pragma once

#include "core/text/String.h"

#include <cstddef>
#include <string>
#include <vector>

namespace orlo {
class CVersion;
}

namespace orlo::win32 {

/// A file's version resource, read into memory. One that is missing or cannot be read has no version and no texts.
class VersionResource {
public:
    explicit VersionResource(const std::wstring& path);

    /// Null when there is none.
    P<CVersion> getVersion() const;

    /// The named text in the resource's first language; empty when there is none.
    String getVersionString(const wchar_t* name) const;

private:
    template <class Record>
    const Record* findRecord(const wchar_t* key) const;

    std::vector<std::byte> m_data;
};

} // namespace orlo::win32
