#include "windows/shell/FileTypeGroups.h"

#include "core/containers/Enumeration.h"
#include "core/runtime/Localize.h"

namespace orlo::win32 {
namespace {

struct GroupKind {
    PERCEIVED perceivedType;
    const wchar_t* nameKey;
    const wchar_t* defaultName;
};

constexpr GroupKind kGroupKinds[] = {
    {PERCEIVED_TYPE_IMAGE, L"orlo.CFileTypesManager.ImageFiles", L"Image Files"},
    {PERCEIVED_TYPE_AUDIO, L"orlo.CFileTypesManager.AudioFiles", L"Audio Files"},
    {PERCEIVED_TYPE_VIDEO, L"orlo.CFileTypesManager.VideoFiles", L"Video Files"},
    {PERCEIVED_TYPE_TEXT, L"orlo.CFileTypesManager.TextFiles", L"Text Files"},
    {PERCEIVED_TYPE_COMPRESSED, L"orlo.CFileTypesManager.CompressedFiles", L"Compressed Files"},
    {PERCEIVED_TYPE_SYSTEM, L"orlo.CFileTypesManager.SystemFiles", L"System Files"},
};

void addMember(CFileType& group, const CFileType& member)
{
    if (group.getImageIndex() < 1)
        group.setImageIndex(member.getImageIndex());
    for (const String& extension : stringsOf(member.getExtensions()))
        group.addExtension(extension);
}

P<CFileType> buildGroup(const GroupKind& kind, std::span<const P<CFileType>> types)
{
    P<CFileType> group = newObject<CFileType>();
    group->setName(localize(kind.nameKey, kind.defaultName));
    group->setPerceivedType(kind.perceivedType);
    group->setGroup(true);
    for (const P<CFileType>& type : types) {
        if (type->getPerceivedType() == kind.perceivedType)
            addMember(*group, *type);
    }
    return group;
}

} // namespace

std::vector<P<CFileType>> buildFileTypeGroups(std::span<const P<CFileType>> types)
{
    std::vector<P<CFileType>> groups;
    for (const GroupKind& kind : kGroupKinds) {
        if (P<CFileType> group = buildGroup(kind, types); group->getExtensions()->hasNext())
            groups.push_back(std::move(group));
    }
    return groups;
}

} // namespace orlo::win32
