#pragma once

#include "core/text/ICharEncoding.h"
#include "core/text/IString.h"
#include "core/text/String.h"

#include <cstdint>
#include <span>

namespace orlo {

/// Reads a string's code points as variants keep them: a UTF-16 surrogate without its partner comes as itself, where
/// the string's own decoding skips it, so that no unit that JSON can carry is lost. Other malformed units are skipped.
class VariantTextReader {
public:
    /// The text must outlive the reader. `offset` is where a character starts.
    explicit VariantTextReader(const IString& text, int offset = 0);

    /// False at the end.
    bool next(char32_t& character);

private:
    const std::uint8_t* m_data;
    int m_byteLength;
    int m_offset = 0;
    /// Empty for UTF-16, which the reader decodes itself.
    P<ICharEncoding> m_encoding;
};

/// Orders texts by the code points that VariantTextReader gives: negative, zero or positive. So two texts are equal
/// only when they agree in every unit that is read, and texts without lone surrogates sort by their code points.
int compareVariantTexts(const IString& left, const IString& right);

/// What compareVariantTexts reads of a text, asked once for a text that is compared many times.
struct VariantTextView {
    /// The text must outlive the view.
    explicit VariantTextView(const IString& string);

    const IString* text;
    std::span<const std::uint8_t> bytes;
    std::uint32_t encoding;
};

int compareVariantTexts(const VariantTextView& left, const VariantTextView& right);

/// Whether the reader gives a surrogate: UTF-8, and so XML, cannot hold one.
bool hasLoneSurrogate(const IString& text);

/// The order of the keys of a CVariantMap.
struct VariantTextOrder {
    bool operator()(const String& left, const String& right) const { return compareVariantTexts(*left, *right) < 0; }
};

} // namespace orlo
