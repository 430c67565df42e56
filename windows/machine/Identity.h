#pragma once

#include "core/text/String.h"

// The names of the user, the computer and their locales.
namespace orlo::win32 {

/// Locale names such as "en-US". Both throw CException when Windows does not tell.
String getUserLanguage();
String getSystemLanguage();

/// Empty when Windows does not tell.
String getComputerName();

/// "domain\user", or on a system that cannot tell the domain the plain name. Throws as throwWin32Error does.
String getUserName();
/// The name without a domain. Throws as throwWin32Error does.
String getPlainUserName();

} // namespace orlo::win32
