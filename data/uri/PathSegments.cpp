#include "data/uri/PathSegments.h"

#include "data/uri/UTF8Text.h"

namespace orlo {

String withoutLeadingSlash(const String& path)
{
    return path->startsWithAt(L"/") ? path.substring(1) : path;
}

PathSegments splitSegments(const String& path)
{
    PathSegments segments;
    StringPos start = StringPos::begin;
    for (StringPos slash = path->find('/'); slash != StringPos::npos; slash = path->find('/', start)) {
        segments.push_back(path.substring(start, slash));
        start = path->movePosition(slash, 1);
    }
    segments.push_back(path.substring(start));
    return segments;
}

String joinSegments(const PathSegments& segments)
{
    UTF8Text path;
    for (const String& segment : segments) {
        if (&segment != &segments.front())
            path.append(U'/');
        path.append(segment);
    }
    return path.toString();
}

PathSegments innerSegments(const String& path)
{
    PathSegments segments = splitSegments(withoutLeadingSlash(path));
    if (segments.back()->isEmpty())
        segments.pop_back();
    return segments;
}

} // namespace orlo
