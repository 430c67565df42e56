#pragma once

#include "core/text/casing/UnicodeCaseTables.h"

namespace orlo {

enum class Case { exact, ignore };

/// Brings a code point into the form in which it is compared: lower case when case is ignored, else as it is.
class CaseFolder {
public:
    explicit CaseFolder(Case sensitivity)
        : m_tables(sensitivity == Case::ignore ? &getUnicodeCaseTables() : nullptr)
    {
    }

    bool isExact() const { return !m_tables; }
    char32_t operator()(char32_t character) const { return m_tables ? m_tables->toLower(character) : character; }

private:
    const UnicodeCaseTables* m_tables;
};

} // namespace orlo
