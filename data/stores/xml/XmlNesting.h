#pragma once

#include <optional>
#include <string>

namespace orlo {

/// The line, counted from 1, of the first element of a UTF-8 text that lies deeper than kMaxNestingLevel. TinyXML
/// recurses without a limit, so this has to be asked before it parses.
std::optional<int> findLineNestedTooDeeply(const std::string& text);

} // namespace orlo
