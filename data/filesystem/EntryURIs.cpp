#include "data/filesystem/EntryURIs.h"

#include "core/errors/CFileError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/text/FormatText.h"
#include "data/filesystem/Messages.h"
#include "data/uri/CURI.h"
#include "data/variants/VariantText.h"

namespace orlo {
namespace {

constexpr Message kNameWithoutURI{"orlo.CFileSystem.NameWithoutURI",
                                  "The entry '%NAME%' of '%FOLDER%' has a name that no URI can hold."};

String locationOf(const IURI& uri)
{
    String path = uri.getPath();
    CURI::normalizePath(path);
    return uri.getScheme() + L"://" + uri.getAuthority() + String(path->trimRight(U'/')) + L"/";
}

/// The name as a message can show it: a surrogate without its partner, which no message could hold, as "\uD800".
String shownName(const String& name)
{
    constexpr char32_t kFirstSurrogate = 0xD800;
    constexpr char32_t kLastSurrogate = 0xDFFF;
    String shown;
    VariantTextReader reader(*name);
    for (char32_t character = 0; reader.next(character);) {
        const bool isSurrogate = character >= kFirstSurrogate && character <= kLastSurrogate;
        shown = shown
            + (isSurrogate ? formatText("\\u%04X", static_cast<int>(character)) : String::fromUTF32(&character, 1));
    }
    return shown;
}

} // namespace

P<IURI> childURI(const IURI& folder, const String& name)
{
    // A URI holds characters, and a surrogate without its partner is none: dropped, the name would be another's.
    if (hasLoneSurrogate(*name))
        throw CFileError(describe(kNameWithoutURI, {{"%NAME%", shownName(name)}, {"%FOLDER%", folder.toString()}}));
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
