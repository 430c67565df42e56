#pragma once

namespace orlo {

/// The well-known folders of a user. The common ones are shared by all users.
enum class UserFolderKind {
    /// Where the user's files go unless their kind has a folder: the same as `documents`.
    personal,
    music,
    videos,
    pictures,
    documents,
    startup,
    commonPictures,
    commonVideos,
    commonMusic,
    profile,
    network,
    computer,
};

} // namespace orlo
