#include "data/filesystem/EntryURIs.h"

#include "core/errors/CInvalidArgError.h"
#include "data/uri/CURI.h"

namespace orlo {
namespace {

String locationOf(const IURI& uri)
{
    String path = uri.getPath();
    CURI::normalizePath(path);
    return uri.getScheme() + L"://" + uri.getAuthority() + String(path->trimRight(U'/')) + L"/";
}

} // namespace

P<IURI> childURI(const IURI& folder, const String& name)
{
    P<IURI> child = newObject<CURI>(null, folder.isFolderPath() ? name : folder.getFileName() + L"/" + name);
    child->resolve(folder);
    return child;
}

bool isPlainName(const String& name)
{
    return name->findFirstOf(IString::WideSet(L"/\\")) == StringPos::npos
        && !name->trimAnyOf(IString::WideSet(L". "))->isEmpty();
}

bool isSpeltWithin(const IURI& entry, const IURI& folder)
{
    return locationOf(entry)->startsWithAtNoCase(*locationOf(folder));
}

void requireFileURIs(const IURI& source, const IURI& target)
{
    if (source.isEmpty() || source.isFolderPath() || target.isEmpty() || target.isFolderPath())
        throw CInvalidArgError();
}

} // namespace orlo
