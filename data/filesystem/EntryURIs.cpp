#include "data/filesystem/EntryURIs.h"

#include "core/errors/CFileError.h"
#include "core/errors/CInvalidArgError.h"
#include "data/filesystem/Messages.h"
#include "data/uri/CURI.h"
#include "data/variants/VariantText.h"

#include <string>
#include <string_view>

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
    constexpr std::u32string_view kDigits = U"0123456789ABCDEF";
    std::u32string shown;
    VariantTextReader reader(*name);
    for (char32_t character = 0; reader.next(character);) {
        if (character < kFirstSurrogate || character > kLastSurrogate) {
            shown += character;
            continue;
        }
        shown += U"\\u";
        for (int shift = 12; shift >= 0; shift -= 4)
            shown += kDigits[(character >> shift) & 0xF];
    }
    return String::fromUTF32(shown.data(), static_cast<int>(shown.size()));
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
