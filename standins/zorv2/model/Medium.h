#pragma once

#include "standins/zorv2/cue/CueSheet.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorv2 {

enum class MediumType : int { cdRom = 1, cdR = 2, cdRw = 3, dvdRam = 5, dvdRw = 7, dvdPlusRw = 9, bdRe = 14 };

/// What a disc holds. The audio itself stays in the image until it is read.
struct Medium {
    std::filesystem::path image;
    std::vector<Segment> segments;
    std::filesystem::path dataFolder; ///< Empty without a data part.
    std::wstring title;
    MediumType type = MediumType::cdRom;
    bool isBlank = false;
    bool isVirtual = false;

    bool isErasable() const;
    /// Throws Failure if the disc has no such audio track.
    const Segment& segment(int index) const;
};

/// Loads the disc that the items of one drive of ZORV_DRIVES describe. Throws Failure.
Medium loadMedium(std::wstring_view items);

/// The pieces of a text between its separators, without the empty ones.
std::vector<std::wstring_view> split(std::wstring_view text, std::wstring_view separators);

} // namespace zorv2
