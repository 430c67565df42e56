#include "data/json/CJsonPrinter.h"

#include "core/object/Cast.h"
#include "core/text/UTF8Bytes.h"
#include "data/json/JsonEscapes.h"
#include "data/variants/CVariantArray.h"
#include "data/variants/CVariantMap.h"
#include "data/variants/ScalarVariants.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace orlo {
namespace {

constexpr int kSignificantDigits = 6;
constexpr std::size_t kLongestNumber = 32;

/// Builds the text of one tree, in UTF-8.
class JsonWriter {
public:
    explicit JsonWriter(JsonLayout layout)
        : m_isPretty(layout == JsonLayout::pretty)
    {
    }

    const std::string& getText() const { return m_text; }

    /// False, with nothing written, for a variant of an unknown class.
    bool tryWrite(const IVariant& value)
    {
        return tryKinds<CVariantMap, CVariantArray, CVariantString, CVariantInt32, CVariantInt64, CVariantUInt64,
                        CVariantBoolean, CVariantDouble, CVariantNull>(value);
    }

private:
    template <class... Kinds>
    bool tryKinds(const IVariant& value)
    {
        // A cast that fails is slow. Only a variant of a foreign class has to be put through them all.
        return ((typeid(value) == typeid(Kinds) && writeIfPresent(cast<Kinds>(&value))) || ...)
            || (writeIfPresent(cast<Kinds>(&value)) || ...);
    }

    bool writeIfPresent(const auto* value)
    {
        if (value)
            write(*value);
        return value != nullptr;
    }

    void writeItem(const IVariant& value)
    {
        if (!tryWrite(value))
            m_text += "null";
    }

    void write(const CVariantMap& map)
    {
        open('{');
        for (bool isFirst = true; const auto& [key, value] : map.getEntries()) {
            beginItem(std::exchange(isFirst, false));
            writeString(key);
            m_text += m_isPretty ? ": " : ":";
            writeItem(*value);
        }
        close('}');
    }

    void write(const CVariantArray& array)
    {
        open('[');
        for (bool isFirst = true; const P<IVariant>& element : array.getElements()) {
            beginItem(std::exchange(isFirst, false));
            writeItem(*element);
        }
        close(']');
    }

    void write(const CVariantString& text) { writeString(toUTF8Bytes(text.getValue())); }
    void write(const CVariantInt32& number) { writeNumber(number.getValue()); }
    void write(const CVariantInt64& number) { writeNumber(number.getValue()); }
    void write(const CVariantUInt64& number) { writeNumber(number.getValue()); }
    void write(const CVariantBoolean& truth) { m_text += truth.getValue() ? "true" : "false"; }
    void write(const CVariantNull&) { m_text += "null"; }

    // As "%g", but with a decimal point whatever the host's locale.
    void write(const CVariantDouble& number)
    {
        if (std::isfinite(number.getValue()))
            writeNumber(number.getValue(), std::chars_format::general, kSignificantDigits);
        else
            m_text += "null";
    }

    void writeNumber(auto value, auto... format)
    {
        std::array<char, kLongestNumber> digits;
        m_text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value, format...).ptr);
    }

    void writeString(std::string_view utf8)
    {
        m_text += '"';
        for (const char byte : utf8) {
            if (byte == '"' || byte == '\\' || static_cast<unsigned char>(byte) < ' ')
                writeEscape(byte);
            else
                m_text += byte;
        }
        m_text += '"';
    }

    void writeEscape(char character)
    {
        constexpr std::string_view kHexDigits = "0123456789abcdef";
        const auto* const escape = std::ranges::find(kJsonEscapes, character, &JsonEscape::character);
        const auto code = static_cast<std::size_t>(character);
        if (escape != std::end(kJsonEscapes))
            m_text += {'\\', escape->letter};
        else
            m_text += {'\\', 'u', '0', '0', kHexDigits[code / kHexDigits.size()], kHexDigits[code % kHexDigits.size()]};
    }

    void open(char bracket)
    {
        m_text += bracket;
        breakLine();
        ++m_level;
    }

    void beginItem(bool isFirst)
    {
        if (!isFirst) {
            m_text += ',';
            breakLine();
        }
        indent();
    }

    void close(char bracket)
    {
        --m_level;
        breakLine();
        indent();
        m_text += bracket;
    }

    void breakLine()
    {
        if (m_isPretty)
            m_text += '\n';
    }

    void indent()
    {
        if (m_isPretty)
            m_text.append(m_level, '\t');
    }

    bool m_isPretty;
    std::size_t m_level = 0;
    std::string m_text;
};

} // namespace

String CJsonPrinter::printValue(const IVariant* value) const
{
    JsonWriter writer(m_layout);
    return value && writer.tryWrite(*value) ? fromUTF8Bytes(writer.getText()) : String(null);
}

} // namespace orlo
