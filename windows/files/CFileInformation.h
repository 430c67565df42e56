/*
 * Keeps what the constructor took from a local file: its version resource, version, size and
 * times. The texts are looked up by key in the kept resource at each call, while version, size and
 * times are ready values that the getters just return.
 */
#pragma once

#include "core/object/CObject.h"
#include "data/filesystem/IFileInformation.h"
#include "data/values/CVersion.h"
#include "data/values/IFileTimes.h"
#include "windows/files/VersionResource.h"

namespace orlo {
class IURI;
}

namespace orlo::win32 {

/// What a local file said about itself when this object was made.
class CFileInformation final : public CObject, public virtual IFileInformation {
public:
    /// Throws CFileNotFoundError.
    explicit CFileInformation(const IURI& uri);

    String getCompanyName() const override { return m_resource.getVersionString(L"CompanyName"); }
    String getLegalCopyright() const override { return m_resource.getVersionString(L"LegalCopyright"); }
    String getLegalTrademarks() const override { return m_resource.getVersionString(L"LegalTrademarks"); }
    String getOriginalFilename() const override { return m_resource.getVersionString(L"OriginalFilename"); }
    String getProductName() const override { return m_resource.getVersionString(L"ProductName"); }
    String getProductVersion() const override { return m_resource.getVersionString(L"ProductVersion"); }
    String getFileDescription() const override { return m_resource.getVersionString(L"FileDescription"); }
    String getInternalName() const override { return m_resource.getVersionString(L"InternalName"); }
    // A file without a version leaves m_version null, so ask here before using the result of
    // getVersion.
    bool hasVersion() const override { return m_version != nullptr; }
    P<CVersion> getVersion() const override { return m_version; }
    std::uint64_t getSize() const override { return m_size; }
    P<IFileTimes> getFileTimes() const override { return m_times; }

private:
    // Must stay declared before m_version, whose initialiser calls getVersion on it: members are
    // initialised in the order of their declaration.
    const VersionResource m_resource;
    const P<CVersion> m_version;
    const std::uint64_t m_size;
    const P<IFileTimes> m_times;
};

} // namespace orlo::win32
