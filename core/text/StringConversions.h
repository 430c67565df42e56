#pragma once

#include "core/text/String.h"

namespace orlo {

// Each gives the same text, terminated, in one encoding, so that getData() can be handed to a C function: the string
// itself where it already is so, and a null string for a null string. Characters that the encoding lacks are dropped,
// except in Latin-1, which writes "?".

String toWCharString(const String& text);
String toUTF8String(const String& text);
String toCPString(const String& text);
String toLatin1String(const String& text);

} // namespace orlo
