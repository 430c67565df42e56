#pragma once

#include "core/text/CStringTokenizerEnum.h"

namespace orlo {

/// Walks the lines of a text. Only a line feed ends a line; carriage returns are dropped wherever they stand.
class CStringLineTokenizerEnum final : public CStringTokenizerEnum {
public:
    explicit CStringLineTokenizerEnum(const String& text)
        : CStringTokenizerEnum(text.replaceAll("\r", ""), L'\n')
    {
    }
};

} // namespace orlo
