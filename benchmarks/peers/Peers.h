#pragma once

#include "benchmarks/Case.h"

#include <cstdint>

/// The same work done by libswresample, POCO and ICU. These are compiled apart, with Linux's own `wchar_t`.
namespace benchmarks::peers {

Work convert(const std::vector<std::int16_t>& samples, int targetRate);

Work parseJson(const std::string& text);
Work printJson(const std::string& text);

Work toUTF16(const std::string& text);
Work find(const std::string& text, const std::string& needle);

} // namespace benchmarks::peers
