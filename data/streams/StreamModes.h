#pragma once

namespace orlo {

/// What others may do with a file while a stream has it open.
enum class StreamShareMode {
    exclusive = 0,
    read = 1,
    readWrite = 2, ///< They may also delete it, where the platform allows that.
};

/// What opening does about a file that is, or is not, there.
enum class StreamCreation {
    openExisting = 1,
    createAlways = 2, ///< An existing file is replaced.
    openAlways = 3,   ///< A missing file is created.
};

/// What the stream itself may do with its file.
enum class StreamAccess {
    read = 1,
    write = 2,
    readWrite = 3,
};

} // namespace orlo
