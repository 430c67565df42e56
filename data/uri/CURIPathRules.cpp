#include "core/containers/IArray.h"
#include "core/text/StringConversions.h"
#include "data/uri/CURI.h"
#include "data/uri/PathSegments.h"

namespace orlo {
namespace {

constexpr wchar_t kCurrent[] = L".";
constexpr wchar_t kParent[] = L"..";

/// Whether a ".." after these segments cancels the last of them. The empty segment before a root slash is no folder.
bool endsInFolder(const PathSegments& segments)
{
    const bool isRoot = segments.size() == 1 && segments.front()->isEmpty();
    return !segments.empty() && !isRoot && segments.back() != kParent;
}

/// The index behind the last slash; 0 when there is none.
int startOfLastSegment(const String& path)
{
    const StringPos slash = path->findLast('/');
    return slash == StringPos::npos ? 0 : slash.index + 1;
}

} // namespace

StringPos CURI::findPathSegment(StringPos from, const String& path, const wchar_t* segment)
{
    const int length = String(segment)->getLength();
    bool startsSegment = from.index == 0 || path->charAt(from.index - 1) == '/';
    for (StringPos at = from; at != StringPos::npos && at.index < path->getLength();) {
        if (startsSegment && path->startsWithAt(segment, at)) {
            const StringPos end = path->movePosition(at, length);
            if (end.index == path->getLength() || path->charAt(end) == '/')
                return at;
        }
        startsSegment = path->nextChar(at) == '/';
    }
    return StringPos::npos;
}

void CURI::normalizePath(String& path)
{
    if (findPathSegment(StringPos::begin, path, kCurrent) == StringPos::npos
        && findPathSegment(StringPos::begin, path, kParent) == StringPos::npos)
        return;

    PathSegments kept;
    bool isLastKept = true;
    for (const String& segment : splitSegments(path)) {
        const bool goesUp = segment == kParent && endsInFolder(kept);
        isLastKept = !goesUp && segment != kCurrent;
        if (goesUp)
            kept.pop_back();
        if (isLastKept)
            kept.push_back(segment);
    }
    // A path that ended in "." or ".." names a folder, and so keeps its final slash.
    if (!isLastKept)
        kept.emplace_back();
    path = joinSegments(kept);
}

String CURI::mergePaths(const String& base, const String& reference)
{
    if (base->isNull())
        return reference;
    String path = orlo::toUTF8String(base.substring(0, startOfLastSegment(base))) + reference;
    normalizePath(path);
    return path;
}

P<IArray> CURI::getPathSegments(const IURI& uri)
{
    const PathSegments segments = innerSegments(uri.getRawPath());
    P<IArray> array = createArray(/*growthStep=*/static_cast<int>(segments.size()));
    for (const String& segment : segments)
        array->add(toWCharString(segment).get());
    return array;
}

void CURI::setRawPath(const String& path)
{
    m_path = Part::fromRaw(path);
    m_fileName = m_name = m_extension = m_directory = {};
    if (hasPath())
        splitPath();
}

void CURI::splitPath()
{
    const bool isFolder = m_path.raw->endsWith("/");
    const String path = isFolder ? m_path.raw.substring(0, m_path.raw->getLength() - 1) : m_path.raw;
    const int nameStart = startOfLastSegment(path);
    const String name = path.substring(nameStart);
    if (nameStart > 0)
        m_directory = Part::fromRaw(path.substring(0, nameStart));

    if (!isFolder) {
        m_fileName = m_name = Part::fromRaw(name);
        if (const StringPos dot = name->findLast('.'); dot != StringPos::npos)
            m_extension = Part::fromRaw(name.substring(dot));
    } else if (hasDirectory()) {
        m_name = Part::fromRaw(name);
    } else if (path->isEmpty()) {
        m_directory = m_path;
    }
}

} // namespace orlo
