#pragma once

#include "core/object/IBase.h"

namespace orlo {

class IURI;

/// Offered by a file system that can rename an entry at once. The manager builds what overwrites something under a new
/// name beside it, and renames it into its place only when it is complete.
class IEntryRenamer : public virtual IBase {
public:
    /// Gives the entry `from` the place of `to` in the same folder. An existing file there is replaced with `replace`;
    /// a folder never is. Throws when that fails, leaving both as they were.
    virtual void renameEntry(const IURI& from, const IURI& to, bool replace) = 0;

    /// Gives `entry` the attributes that say how `model` is shown, hidden or of the system, which a rename into the
    /// place of `model` would drop. Does nothing where `model` has none or either is missing.
    virtual void showAs(const IURI& model, const IURI& entry) = 0;

    /// Whether a tree delete would remove the folder whole. The manager replaces no folder that it would have to leave
    /// in part beside its place, as Wine leaves one that holds a link, or one that holds a file held open.
    virtual bool canDeleteTree(const IURI& folder) const = 0;
};

} // namespace orlo
