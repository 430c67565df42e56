#pragma once

namespace zorvpp {

enum class DriveEvent : int {
    volumeArrived = 1,
    discWaitTimedOut = 2, ///< No disc became ready in time after an arrival.
    discReady = 3,        ///< The check that follows an arrival found a disc.
    volumeRemoved = 4,
};

} // namespace zorvpp
