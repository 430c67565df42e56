#include "windows/files/VersionResource.h"

#include "core/text/FormatText.h"
#include "windows/files/CFileVersion.h"
#include "windows/files/LocalPath.h"
#include "windows/support/WideText.h"

#include <algorithm>
#include <new>

namespace orlo::win32 {
namespace {

constexpr wchar_t kFixedPart[] = L"\\";

struct Translation {
    WORD language;
    WORD codePage;
};

std::vector<std::byte> readResource(const std::wstring& path)
{
    try {
        DWORD unused = 0;
        std::vector<std::byte> data(GetFileVersionInfoSizeW(path.c_str(), &unused));
        if (!data.empty() && GetFileVersionInfoW(path.c_str(), 0, data.size(), data.data()))
            return data;
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

} // namespace

VersionResource::VersionResource(const std::wstring& path)
    : m_data(readResource(path))
{
}

template <class Record>
const Record* VersionResource::findRecord(const wchar_t* key) const
{
    void* value = nullptr;
    UINT size = 0;
    const bool found = !m_data.empty() && VerQueryValueW(m_data.data(), key, &value, &size) && size >= sizeof(Record);
    return found ? static_cast<const Record*>(value) : nullptr;
}

P<CVersion> VersionResource::getVersion() const
{
    const auto* fixed = findRecord<VS_FIXEDFILEINFO>(kFixedPart);
    return fixed ? newObject<CFileVersion>(*fixed) : nullptr;
}

String VersionResource::getVersionString(const wchar_t* name) const
{
    const auto* translation = findRecord<Translation>(LR"(\VarFileInfo\Translation)");
    if (!translation || !findRecord<VS_FIXEDFILEINFO>(kFixedPart))
        return {};

    const WideText key(
        formatText(R"(\StringFileInfo\%04x%04x\%s)", translation->language, translation->codePage, name));
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(m_data.data(), key.get(), &value, &length))
        return {};

    // The file states the length, so the text may run neither past that nor out of the resource.
    const auto room = static_cast<std::size_t>(m_data.data() + m_data.size() - static_cast<std::byte*>(value));
    const std::wstring_view text(static_cast<const wchar_t*>(value),
                                 std::min<std::size_t>(length, room / sizeof(wchar_t)));
    return fromWideText(text.substr(0, text.find(L'\0')));
}

} // namespace orlo::win32
