#pragma once

#include "benchmarks/Case.h"

#include <cstdint>

/// The same work done by libswresample, three JSON libraries and ICU. These are compiled apart, with Linux's own
/// `wchar_t`.
namespace benchmarks::peers {

Work convert(const std::vector<std::int16_t>& samples, int targetRate);

/// A JSON library's way to parse a text into a document of its own, and to print such a document back compactly.
struct JsonPeer {
    const char* name;
    Work (*parse)(const std::string& text);
    Work (*print)(const std::string& text);
};

extern const JsonPeer kPoco;
/// In-place parsing into its own document, doubles at full precision.
extern const JsonPeer kRapidJson;
extern const JsonPeer kNlohmannJson;

Work toUTF16(const std::string& text);
Work find(const std::string& text, const std::string& needle);

} // namespace benchmarks::peers
