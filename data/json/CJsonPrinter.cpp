#include "data/json/CJsonPrinter.h"

#include "core/memory/TArenaPlaced.h"
#include "core/object/Cast.h"
#include "core/text/encodings/Surrogates.h"
#include "core/text/encodings/UTF8Codec.h"
#include "data/json/JsonEscapes.h"
#include "data/json/JsonOutput.h"
#include "data/variants/CVariantArray.h"
#include "data/variants/CVariantMap.h"
#include "data/variants/ScalarVariants.h"
#include "data/variants/VariantText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <typeinfo>
#include <utility>
#include <vector>

namespace orlo {
namespace {

constexpr int kSignificantDigits = 6;
constexpr std::size_t kLongestNumber = 32;
constexpr char32_t kFirstNonAscii = 0x80;

constexpr bool isPlain(std::uint8_t byte)
{
    return byte >= ' ' && byte < kFirstNonAscii && byte != '"' && byte != '\\';
}

/// The variant, whose class is `type`, when that is exactly `Kind` as made in this module; null otherwise. It asks the
/// vtable alone, where a cast would walk the class hierarchy.
template <class Kind>
const Kind* exactly(const IVariant& value, const std::type_info& type)
{
    if (&type != &typeid(Kind))
        return nullptr;
    return static_cast<const Kind*>(dynamic_cast<const void*>(&value));
}

/// Builds the text of one tree, in UTF-8.
class JsonWriter {
public:
    explicit JsonWriter(JsonLayout layout)
        : m_isPretty(layout == JsonLayout::pretty)
    {
    }

    String takeText() { return m_text.release(m_length); }

    /// False, with nothing written, for a variant of an unknown class.
    bool tryWrite(const IVariant& value) { return tryWrite(value, typeid(value)); }

private:
    struct Member {
        const IString* key;
        const IVariant* value;
        const std::type_info* type;
    };

    /// `type` is that of the value.
    bool tryWrite(const IVariant& value, const std::type_info& type)
    {
        // The most frequent kinds come first, as the parser places them and as made on the heap; the casts in the
        // order of the kinds' specificity serve the rest, such as a variant of another module or one that lends a
        // delegate.
        return tryExactly<TArenaPlaced<CVariantString>, TArenaPlaced<CVariantInt64>, TArenaPlaced<CVariantMap>,
                          CVariantBoolean, TArenaPlaced<CVariantArray>, TArenaPlaced<CVariantDouble>, CVariantNull,
                          CVariantString, CVariantInt64, CVariantMap, CVariantArray, CVariantDouble, CVariantInt32,
                          CVariantUInt64>(value, type)
            || tryCasts<CVariantMap, CVariantArray, CVariantString, CVariantInt32, CVariantInt64, CVariantUInt64,
                        CVariantBoolean, CVariantDouble, CVariantNull>(value);
    }

    template <class... Kinds>
    bool tryExactly(const IVariant& value, const std::type_info& type)
    {
        return (writeIfPresent(exactly<Kinds>(value, type)) || ...);
    }

    template <class... Kinds>
    bool tryCasts(const IVariant& value)
    {
        return (writeIfPresent(cast<Kinds>(&value)) || ...);
    }

    bool writeIfPresent(const auto* value)
    {
        if (value)
            write(*value);
        return value != nullptr;
    }

    void writeItem(const IVariant& value, const std::type_info& type)
    {
        if (!tryWrite(value, type))
            writeAscii("null");
    }

    void write(const CVariantMap& map)
    {
        // The walk through a tree waits on memory for each value. Asking all of a map's values their classes first
        // lets those waits overlap. The members of the maps being written share one stack.
        const std::size_t first = m_members.size();
        for (const auto& [key, value] : map.getEntries()) {
            const IVariant& item = *value;
            m_members.push_back({key.get(), &item, &typeid(item)});
        }

        open('{');
        for (std::size_t at = first; at < m_members.size(); ++at) {
            const Member member = m_members[at];
            beginItem(at == first);
            writeString(*member.key);
            writeAscii(m_isPretty ? ": " : ":");
            writeItem(*member.value, *member.type);
        }
        close('}');
        m_members.resize(first);
    }

    void write(const CVariantArray& array)
    {
        open('[');
        for (bool isFirst = true; const P<IVariant>& element : array.getElements()) {
            beginItem(std::exchange(isFirst, false));
            const IVariant& item = *element;
            writeItem(item, typeid(item));
        }
        close(']');
    }

    void write(const CVariantString& text) { writeString(*text.getValueRef()); }
    void write(const CVariantInt32& number) { writeNumber(number.getValue()); }
    void write(const CVariantInt64& number) { writeNumber(number.getValue()); }
    void write(const CVariantUInt64& number) { writeNumber(number.getValue()); }
    void write(const CVariantBoolean& truth) { writeAscii(truth.getValue() ? "true" : "false"); }
    void write(const CVariantNull&) { writeAscii("null"); }

    // As "%g", but with a decimal point whatever the host's locale.
    void write(const CVariantDouble& number)
    {
        if (std::isfinite(number.getValue()))
            writeNumber(number.getValue(), std::chars_format::general, kSignificantDigits);
        else
            writeAscii("null");
    }

    void writeNumber(auto value, auto... format)
    {
        std::array<char, kLongestNumber> digits;
        writeAscii({digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value, format...).ptr});
    }

    void writeString(const IString& text)
    {
        writeAscii("\"");
        const auto* const bytes = static_cast<const std::uint8_t*>(text.getData());
        const auto byteLength = static_cast<std::size_t>(text.getByteLength());
        const std::uint32_t encoding = text.getEncodingId();
        if (encoding == kUTF8EncodingId)
            writeUTF8(bytes, bytes + byteLength);
        else if (encoding == kUTF16EncodingId)
            writeUTF16(bytes, bytes + (byteLength & ~std::size_t{1}), text);
        else
            writeDecoded(text);
        writeAscii("\"");
    }

    /// Copies the bytes of well-formed characters as they stand.
    void writeUTF8(const std::uint8_t* next, const std::uint8_t* end)
    {
        while (next != end) {
            next = writePlainRun(next, end);
            if (next == end)
                break;
            if (*next < kFirstNonAscii) {
                writeEscape(*next++);
                continue;
            }
            const DecodedChar decoded = UTF8Codec::decode(next, static_cast<int>(end - next));
            if (decoded.size > 0 && decoded.size == UTF8Codec::sizeOf(decoded.value) && !isSurrogate(decoded.value))
                writeBytes(next, decoded.size);
            else if (decoded.size > 0)
                writeChar(decoded.value);
            next += std::max(decoded.size, 1);
        }
    }

    /// Writes plain ASCII units as they come, and leaves the rest to the reader.
    void writeUTF16(const std::uint8_t* next, const std::uint8_t* end, const IString& text)
    {
        constexpr int kUnitSize = sizeof(char16_t);
        for (; next != end; next += kUnitSize) {
            const char32_t unit = loadUnit<char16_t>(next);
            if (unit >= kFirstNonAscii || !isPlain(static_cast<std::uint8_t>(unit)))
                return writeDecoded(text, static_cast<int>(next - static_cast<const std::uint8_t*>(text.getData())));
            m_text.append(static_cast<char>(unit));
            ++m_length;
        }
    }

    void writeDecoded(const IString& text, int fromOffset = 0)
    {
        VariantTextReader reader(text, fromOffset);
        for (char32_t character = 0; reader.next(character);)
            writeChar(character);
    }

    /// Any code point. A lone surrogate, which UTF-8 cannot hold, becomes its escape, and one beyond Unicode is left
    /// out.
    void writeChar(char32_t character)
    {
        if (character < kFirstNonAscii && isPlain(static_cast<std::uint8_t>(character))) {
            m_text.append(static_cast<char>(character));
            ++m_length;
        } else if (character < kFirstNonAscii || isSurrogate(character)) {
            writeEscape(character);
        } else if (const int size = UTF8Codec::sizeOf(character); size > 0) {
            std::array<std::uint8_t, UTF8Codec::kMaxCharSize> bytes;
            UTF8Codec::encode(character, bytes.data());
            writeBytes(bytes.data(), size);
        }
    }

    const std::uint8_t* writePlainRun(const std::uint8_t* next, const std::uint8_t* end)
    {
        const std::uint8_t* const runEnd = std::find_if_not(next, end, isPlain);
        m_text.append({reinterpret_cast<const char*>(next), static_cast<std::size_t>(runEnd - next)});
        m_length += static_cast<int>(runEnd - next);
        return runEnd;
    }

    /// One character.
    void writeBytes(const std::uint8_t* bytes, int size)
    {
        m_text.append({reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)});
        ++m_length;
    }

    void writeEscape(char32_t character)
    {
        constexpr std::string_view kHexDigits = "0123456789abcdef";
        constexpr int kDigitBits = 4;
        const auto* const escape = std::ranges::find_if(
            kJsonEscapes, [&](const JsonEscape& each) { return static_cast<char32_t>(each.character) == character; });
        if (escape != std::end(kJsonEscapes)) {
            const std::array<char, 2> text{'\\', escape->letter};
            return writeAscii({text.data(), text.size()});
        }

        std::array<char, 6> text{'\\', 'u'};
        for (std::size_t digit = text.size() - 1; digit > 1; --digit, character >>= kDigitBits)
            text[digit] = kHexDigits[character % kHexDigits.size()];
        writeAscii({text.data(), text.size()});
    }

    void writeAscii(std::string_view text)
    {
        m_text.append(text);
        m_length += static_cast<int>(text.size());
    }

    void open(char bracket)
    {
        writeAscii({&bracket, 1});
        breakLine();
        ++m_level;
    }

    void beginItem(bool isFirst)
    {
        if (!isFirst) {
            writeAscii(",");
            breakLine();
        }
        indent();
    }

    void close(char bracket)
    {
        --m_level;
        breakLine();
        indent();
        writeAscii({&bracket, 1});
    }

    void breakLine()
    {
        if (m_isPretty)
            writeAscii("\n");
    }

    void indent()
    {
        if (m_isPretty) {
            m_text.append(m_level, '\t');
            m_length += static_cast<int>(m_level);
        }
    }

    bool m_isPretty;
    std::size_t m_level = 0;
    std::vector<Member> m_members;
    JsonOutput m_text;
    /// In code points.
    int m_length = 0;
};

} // namespace

String CJsonPrinter::printValue(const IVariant* value) const
{
    JsonWriter writer(m_layout);
    return value && writer.tryWrite(*value) ? writer.takeText() : String(null);
}

} // namespace orlo
