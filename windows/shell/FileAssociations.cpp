#include "windows/shell/FileAssociations.h"

#include "core/errors/CException.h"
#include "core/platform/Paths.h"
#include "windows/icons/IIconFactory.h"
#include "windows/icons/IconURI.h"
#include "windows/shell/ShellFileInfo.h"
#include "windows/support/EntryPoint.h"
#include "windows/support/WideText.h"
#include "windows/system/IPathes.h"

#include <shlwapi.h>

namespace orlo::win32 {
namespace {

constexpr DWORD kAnswerCapacity = 1024;

/// Null when the shell has no answer.
String queryAssociation(ASSOCF flags, ASSOCSTR question, const String& extension)
{
    wchar_t answer[kAnswerCapacity + 1] = {};
    DWORD length = kAnswerCapacity;
    if (FAILED(AssocQueryStringW(flags, question, WideText(extension).get(), nullptr, answer, &length)))
        return null;
    return String::fromWChars(answer);
}

void setApplication(CFileType& type, const String& extension)
{
    if (const String name = queryAssociation(0, ASSOCSTR_FRIENDLYAPPNAME, extension); !name->isNull())
        type.setApplicationName(name);
    try {
        if (const String path = queryAssociation(0, ASSOCSTR_EXECUTABLE, extension); !path->isNull())
            type.setApplicationURI(*pathToURI(path));
    } catch (const CException&) {
        // A type is of use without its application.
    }
}

/// Null when the name or the icon's location is empty.
P<CFileType> makeType(const String& name, const String& iconLocation)
{
    if (name->isEmpty() || iconLocation->isEmpty())
        return nullptr;
    P<CFileType> type = newObject<CFileType>();
    type->setName(name);
    type->setIconURI(*makeResourceIconURI(iconLocation));
    return type;
}

String standardIconLocation(StandardIconId id)
{
    return getIconFactory()->getStandardIconURI(id)->getPath();
}

P<CFileType> makeTypeWithIcon(const String& name, const String& extension)
{
    if (extension->equalsAtNoCase(L".exe"))
        return makeType(name, standardIconLocation(StandardIconId::application));

    constexpr ASSOCF kIconFlags = ASSOCF_INIT_IGNOREUNKNOWN | ASSOCF_INIT_DEFAULTTOSTAR;
    if (const String location = queryAssociation(kIconFlags, ASSOCSTR_DEFAULTICON, extension); !location->isNull())
        return makeType(name, location.replaceAll(L"\"", L"").replaceAll(L"'", L""));

    const String pattern = extension->startsWithAt(L"*") ? extension : L"*" + extension;
    // Image 0 is the blank page of an unknown file.
    if (const auto info = getTypeInfo(pattern.toLower(), FILE_ATTRIBUTE_NORMAL); info && info->iIcon > 0)
        return newObject<CFileType>(*info);
    return makeType(name, standardIconLocation(StandardIconId::document));
}

void learnPerceivedType(CFileType& type, const String& extension)
{
    const auto query = findEntryPoint<decltype(AssocGetPerceivedType)>(L"shlwapi.dll", "AssocGetPerceivedType");
    PERCEIVED perceived = PERCEIVED_TYPE_UNSPECIFIED;
    PERCEIVEDFLAG source = 0;
    if (query && query(WideText(extension).get(), &perceived, &source, nullptr) == S_OK)
        type.setPerceivedType(perceived);
}

} // namespace

P<CFileType> describeExtension(const String& extension)
{
    const String name = queryAssociation(ASSOCF_INIT_DEFAULTTOSTAR, ASSOCSTR_FRIENDLYDOCNAME, extension);
    P<CFileType> type = name->isNull() ? nullptr : makeTypeWithIcon(name, extension);
    if (type) {
        type->addExtension(extension);
        setApplication(*type, extension);
    }
    return type;
}

P<CFileType> outlineExtension(const String& extension)
{
    P<CFileType> type = newObject<CFileType>(getTypeInfo(extension, FILE_ATTRIBUTE_NORMAL).value_or(SHFILEINFOW{}));
    type->addExtension(extension);
    learnPerceivedType(*type, extension);
    return type;
}

P<CFileType> describeFile(const IURI& file)
{
    const DWORD attributes = file.isFolderPath() ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    const auto info = getTypeInfo(uriToPath(file, false), attributes);
    if (!info)
        return nullptr;
    P<CFileType> type = newObject<CFileType>(*info);
    type->addExtension(file.getExtension().toLower());
    return type;
}

} // namespace orlo::win32
