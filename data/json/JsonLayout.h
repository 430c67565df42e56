#pragma once

namespace orlo {

enum class JsonLayout {
    compact, ///< No white space at all.
    pretty,  ///< A line for each member or element, and a tab for each level.
};

} // namespace orlo
