#pragma once

#include "core/object/IBase.h"
#include "core/object/P.h"

#include <cstdint>

namespace orlo {

class IConstEnum;
class ICopyProgressListener;
class IFileInformation;
class IFileObject;
class IFileObjectCursor;
class IFileSystemVolume;
class IFileSystemVolumeListener;
class IURI;
class String;

/// Files, folders and volumes, addressed by URI. Failures are thrown, unless an operation names another answer.
class IFileSystem : public virtual IBase {
public:
    /// Whether this file system serves the URI.
    virtual bool canHandle(const IURI& uri) const = 0;

    /// Whether the text has the form of this file system's volume ids.
    virtual bool isVolumeID(const String& id) const = 0;

    /// The volume that holds the URI.
    virtual P<IFileSystemVolume> getVolume(const IURI& uri) const = 0;

    /// Throws CInvalidVolumeIDError for a text that is not one of this file system's ids.
    virtual P<IFileSystemVolume> getVolumeByID(const String& id) const = 0;

    /// The ids (IString) of the volumes whose URIs use the scheme; the null string selects every volume.
    virtual P<IConstEnum> getVolumeIDs(const String& scheme) const = 0;

    /// Holds the listener weakly: it must be removed before it is destroyed.
    virtual void addVolumeListener(IFileSystemVolumeListener& listener) = 0;

    /// Keeps the listener alive until it is removed.
    virtual void addStrongVolumeListener(P<IFileSystemVolumeListener> listener) = 0;

    /// Removes the listener's first entry, if it has one.
    virtual void removeVolumeListener(IFileSystemVolumeListener& listener) = 0;

    /// The bytes that the calling user may still store on the URI's volume.
    virtual std::uint64_t getFreeSpace(const IURI& uri) const = 0;

    /// The roots (IURI) from which every entry can be reached.
    virtual P<IConstEnum> getRootURIs() const = 0;

    /// Every level (IURI) of the folder's location, from the root down to the folder itself.
    virtual P<IConstEnum> getPathURIs(const IURI& folder) const = 0;

    /// Lists the folder's entries that match the pattern; the null string matches all.
    virtual P<IFileObjectCursor> createFolderCursor(const IURI& folder, const String& pattern) const = 0;

    /// Lists the entries of an item, which may be virtual.
    virtual P<IFileObjectCursor> createCursor(const IURI& uri) const = 0;

    /// Whether the item is something other than a plain entry on a disk.
    virtual bool isVirtual(const IURI& uri) const = 0;

    /// Throws for an item that does not exist.
    virtual P<IFileObject> getFileObject(const IURI& uri) const = 0;

    /// The file system's own icon; null when it has none.
    virtual P<IURI> getIconURI() const = 0;

    /// An extension point for a host's file systems; those of the library answer null.
    virtual P<IBase> queryObject(IBase* query) const = 0;

    virtual P<IFileInformation> getFileInformation(const IURI& uri) const = 0;

    /// Copies a file. A listener (null for none) can cancel the copy, which then ends without an error.
    /// Unless overridden it throws CMethodNotImplementedError.
    virtual void copyFile(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener);

    /// The three deletions answer whether something was deleted. What is deleted undoably, the user can restore.
    virtual bool deleteFile(const IURI& uri, bool undoable) = 0;
    virtual bool deleteFolder(const IURI& folder, bool undoable) = 0;
    virtual bool deleteTree(const IURI& folder, bool undoable) = 0;

    /// Answers whether the folder exists afterwards.
    virtual bool createFolder(const IURI& folder, bool failIfExists) = 0;
};

} // namespace orlo
