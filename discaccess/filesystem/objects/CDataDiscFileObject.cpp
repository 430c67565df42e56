/*
 * Copies what the library's cursor tells about its current entry into constant fields, so the
 * object does not change when the cursor moves on. The entry's URI is built from the disc's root,
 * and a source URI is read for virtual discs alone. Whether that source URI exists later serves as
 * the test for a virtual disc, which decides how icons and file types are found.
 */
#include "discaccess/filesystem/objects/CDataDiscFileObject.h"

#include "data/uri/CURI.h"
#include "data/uri/FileScheme.h"
#include "discaccess/DiscURIs.h"
#include "discaccess/filesystem/objects/CUnknownURIScheme.h"
#include "windows/icons/IIconFactory.h"
#include "windows/shell/IFileTypesManager.h"

namespace zorvpp {
namespace {

// The root's scheme decides the form: a disc image wraps the path in the root's scheme and
// fragment, while file and virtual-disc roots have the path resolved against them. An entry
// without a path gives null before the scheme is looked at, so it does not throw.
P<IURI> readURI(ZORV_HANDLE cursor, const IURI& root)
{
    const String path = String::fromWChars(ZORV_DataCursorGetDiscPathW(cursor));
    if (path->isEmpty())
        return nullptr;
    if (root.isScheme(kDiscImageScheme))
        return makeDiscImageURI(root.getScheme(), path, root.getFragment());
    if (isFileURI(root) || root.isScheme(kVirtualDiscScheme))
        return resolvePath(root, path);
    throw CUnknownURIScheme(root);
}

P<IURI> readSourceURI(ZORV_HANDLE cursor)
{
    return newObject<orlo::CURI>(String::fromWChars(ZORV_DataCursorGetFileSourceURIW(cursor)));
}

} // namespace

// Members are initialized in the order of their declaration. m_disc must stay declared before
// m_uri and m_sourceURI, because their initializers read it, and the parameter has been moved from
// by then.
CDataDiscFileObject::CDataDiscFileObject(PC<IDisc> disc, ZORV_HANDLE cursor)
    : m_disc(std::move(disc))
    , m_isFile(isTrue(ZORV_DataCursorIsFile(cursor)))
    , m_isFolder(isTrue(ZORV_DataCursorIsFolder(cursor)))
    , m_name(String::fromWChars(ZORV_DataCursorGetNameW(cursor)))
    , m_size(ZORV_DataCursorGetSize(cursor))
    , m_lastAccessTime(scaleLibraryTime(ZORV_DataCursorGetLastAccessedTime(cursor)))
    , m_lastWriteTime(scaleLibraryTime(ZORV_DataCursorGetLastModifiedTime(cursor)))
    , m_creationTime(scaleLibraryTime(ZORV_DataCursorGetCreatedTime(cursor)))
    , m_uri(readURI(cursor, *m_disc->getRootURI()))
    , m_sourceURI(m_disc->isVirtual() ? readSourceURI(cursor) : nullptr)
{
}

P<IURI> CDataDiscFileObject::getIconURI(bool /*open*/) const
{
    if (isOnVirtualDisc() && m_isFolder)
        return orlo::getIconFactory()->getStandardIconURI(orlo::StandardIconId::openFolder);
    const P<orlo::IFileType> type = findFileType();
    return type ? type->getIconURI() : nullptr;
}

String CDataDiscFileObject::getTypeDescription() const
{
    const P<orlo::IFileType> type = findFileType();
    return type ? type->getName() : orlo::null;
}

P<orlo::IFileType> CDataDiscFileObject::findFileType() const
{
    orlo::IFileTypesManager& types = *orlo::getFileTypesManager();
    // m_uri can be null here, as the library may give no path.
    if (!isOnVirtualDisc())
        return m_uri ? types.getFileTypeOfFile(*m_uri) : nullptr;
    if (m_isFolder)
        return types.getFileTypeOfExtension(L"Directory");
    // Reached for files on a virtual disc only. One whose URI is in a disc image is typed by its
    // extension; the rest, including those without a URI, are typed by their source file.
    if (m_uri && m_uri->isScheme(kDiscImageScheme))
        return types.getFileTypeOfExtension(m_uri->getExtension());
    // Not null at this point, since isOnVirtualDisc() has tested this very pointer.
    return types.getFileTypeOfFile(*m_sourceURI);
}

} // namespace zorvpp
