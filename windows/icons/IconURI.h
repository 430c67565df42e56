#pragma once

#include "core/object/P.h"
#include "core/text/String.h"

#include <windows.h>

namespace orlo {
class IURI;
}

// The URIs that name icons. A URI of any other scheme names an icon file.
namespace orlo::win32 {

/// "winsysicon:3": an entry of the system's list of small icons.
inline constexpr wchar_t kSystemIconScheme[] = L"winsysicon";
/// "iconfile:///C:/a.ico#0": a file and, unless the fragment is absent or -1, the index of an icon inside it.
inline constexpr wchar_t kIconFileScheme[] = L"iconfile";
/// "winresicon:shell32.dll,-4": an icon of a module file, by its index or by its negated resource id.
inline constexpr wchar_t kResourceIconScheme[] = L"winresicon";
/// "embeddedresourceicon:EAAAAB...": a picture in base64.
inline constexpr wchar_t kEmbeddedIconScheme[] = L"embeddedresourceicon";
/// "winModRes://4194304/*101": a resource of a loaded module, or without a handle of the executable. "*" is "#".
inline constexpr wchar_t kModuleIconScheme[] = L"winModRes";
/// "winHandle:/65575": an icon handle of this process.
inline constexpr wchar_t kIconHandleScheme[] = L"winHandle";

P<IURI> makeSystemIconURI(int index);
P<IURI> makeIconFileURI(const String& path, int index);
/// Takes a location as the registry holds them: a module's name or Windows path, and optionally a comma and an index.
P<IURI> makeResourceIconURI(const String& location);
/// The URI owns the handle; see CWin32IconHandleURI.
P<IURI> makeIconHandleURI(HICON icon);

} // namespace orlo::win32
