#pragma once

#include "core/text/String.h"

#include <vector>

namespace orlo {

/// The runs of a path between its slashes. A slash at either end of the path has an empty segment beside it.
using PathSegments = std::vector<String>;

/// Removes one slash at most.
String withoutLeadingSlash(const String& path);

PathSegments splitSegments(const String& path);
String joinSegments(const PathSegments& segments);

/// The segments without the empty ones that a slash at either end of the path adds.
PathSegments innerSegments(const String& path);

} // namespace orlo
