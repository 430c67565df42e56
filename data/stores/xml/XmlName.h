#pragma once

namespace orlo {

class String;

/// Whether the text is a name by XML 1.0, and one that TinyXML reads back: none that begins with ":" or U+FEFF.
bool isXmlName(const String& name);

} // namespace orlo
