/*
 * Reads JSON by recursive descent straight into variants. The parse overloads set the input and
 * hand over to parseDocument, which finds the first object or array and cleans up afterwards.
 * parseValue picks a reader by the next character, and objects and arrays call it again one level
 * deeper. Their finished items wait on two stacks that all levels share, until the closing bracket
 * turns them into one map or array. Two small caches, of keys and of member orders, spare repeated
 * strings and sorting while one document is read.
 */
#include "data/json/CJsonParser.h"

#include "core/memory/TArenaPlaced.h"
#include "core/text/EncodedStrings.h"
#include "core/text/FormatText.h"
#include "core/text/NumberText.h"
#include "core/text/TextBuffer.h"
#include "core/text/encodings/CharEncodings.h"
#include "core/text/encodings/Surrogates.h"
#include "data/json/CJsonParserError.h"
#include "data/json/JsonEscapes.h"
#include "data/json/JsonNumber.h"
#include "data/text/CTextFileReader.h"
#include "data/text/NestingLimit.h"
#include "data/variants/CVariantArray.h"
#include "data/variants/CVariantMap.h"
#include "data/variants/ScalarVariants.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstring>
#include <functional>
#include <iterator>
#include <string_view>

namespace orlo {
namespace {

constexpr int kUnitSize = sizeof(wchar_t);
// Start and multiplier of the xor-then-multiply hash that hashOfKeys and keyOf both compute.
constexpr std::uint32_t kHashBasis = 2'166'136'261;
constexpr std::uint32_t kHashPrime = 16'777'619;

CVariantMap::Entries takeAll(std::span<CVariantMap::Entry> members)
{
    return {std::make_move_iterator(members.begin()), std::make_move_iterator(members.end())};
}

/// `sorted` tells, for each member in turn, where it stands among `members`.
CVariantMap::Entries takeInOrder(std::span<CVariantMap::Entry> members, std::span<const std::size_t> sorted)
{
    CVariantMap::Entries entries;
    entries.reserve(members.size());
    // With the members b, a and the order {1, 0}, a is handed over first and then b. An index must
    // not occur twice, since its member is moved out.
    for (const std::size_t at : sorted)
        entries.push_back(std::move(members[at]));
    return entries;
}

/// Of the key strings themselves, not of their texts.
std::uint32_t hashOfKeys(std::span<const CVariantMap::Entry> members)
{
    // Pointers suffice because keyOf hands out one string for a recurring key. Equal texts in two
    // strings merely miss the cache.
    std::uint32_t hash = kHashBasis;
    for (const CVariantMap::Entry& member : members)
        hash = (hash ^ static_cast<std::uint32_t>(std::hash<const IString*>()(member.first.get()))) * kHashPrime;
    return hash;
}

/// UTF-16 text that lies right behind its own string object, so that both take one room in the arena.
class CTrailingText : public CString {
public:
    static P<IString> make(ObjectArena& arena, std::span<const wchar_t> text, int length)
    {
        // The room has to cover the terminator as well as the text, as copyTo writes both.
        TrailingRoom room{arena, text.size_bytes() + terminatorSize(kUnitSize)};
        return newObjectIn<CTrailingText>(room, room, text, length);
    }

    /// `room` is the one that this object takes.
    CTrailingText(const TrailingRoom& room, std::span<const wchar_t> text, int length)
        : CString(copyTo(room.bytes, text), static_cast<int>(text.size_bytes()), length, true, *getUTF16Encoding(),
                  BufferMode::borrow)
    {
    }

private:
    // Runs while the arguments of the base constructor are evaluated, so the text is in place
    // before CString gets the pointer to it.
    static const std::byte* copyTo(std::byte* units, std::span<const wchar_t> text)
    {
        std::memcpy(units, text.data(), text.size_bytes());
        std::fill_n(units + text.size_bytes(), terminatorSize(kUnitSize), std::byte{});
        return units;
    }
};

/// The items that one object or array adds to a stack of them, which leave the stack with it, also on a failure.
template <class Stack>
class StackFrame {
public:
    explicit StackFrame(Stack& stack)
        : m_stack(stack)
        , m_first(stack.size())
    {
    }
    StackFrame(const StackFrame&) = delete;
    StackFrame& operator=(const StackFrame&) = delete;
    // Frames must end in the reverse order of their making, as this drops everything above the
    // frame's start. Nested objects and arrays do so by recursion, also while an exception
    // unwinds.
    ~StackFrame() { m_stack.erase(m_stack.begin() + m_first, m_stack.end()); }

    // Holds only until the next push, which may move the stack's storage.
    std::span<typename Stack::value_type> items() const { return std::span(m_stack).subspan(m_first); }

    // Leaves moved-from items behind, which the destructor then erases. The stack itself keeps its
    // capacity for the next array.
    Stack take() const
    {
        return Stack(std::make_move_iterator(items().begin()), std::make_move_iterator(items().end()));
    }

private:
    Stack& m_stack;
    // An index, not an iterator, because the stack may reallocate while the frame is alive.
    std::size_t m_first;
};

} // namespace

P<IVariant> CJsonParser::parse(const IURI& file)
{
    const String text = newObject<CTextFileReader>(file, DefaultEncoding::utf8OrCodePage)->getText();
    return parse(text);
}

P<IVariant> CJsonParser::parse(const String& text)
{
    // An empty file ends here as well, since the overload for files passes its text on.
    if (text->isEmpty())
        return {};
    setInput(text);
    return parseDocument();
}

P<IVariant> CJsonParser::parse(IInStream& stream)
{
    setInput(P<IInStream>(&stream));
    return parseDocument();
}

P<IVariant> CJsonParser::parseDocument()
{
    // Also when the document turns out malformed.
    struct Ending {
        CJsonParser& parser;
        ~Ending() { parser.endDocument(); }
    } ending{*this};

    // In `x = {"a":1}` reading starts at the brace. Any brace or bracket in the leading text would
    // count as the start, and a number or string on its own is no document.
    while (peekChar() != L'{' && peekChar() != L'[')
        skipChars(1);
    return parseValue(1);
}

void CJsonParser::endDocument()
{
    releaseInput();
    // The result is already made and the stack frames are gone by now, so only the caches still
    // refer to keys in the blocks. The shared true, false and null lie on the heap and stay for
    // the next document.
    m_arena.moveOn();
    m_recentKeys.clear();
    m_memberOrders.clear();
}

P<IVariant> CJsonParser::parseValue(int level)
{
    skipWhitespace();
    switch (peekChar()) {
    case L'{':
        return parseObject(level);
    case L'[':
        return parseArray(level);
    case L'"':
        return newObjectIn<CVariantString>(m_arena, parseString(StringRole::value));
    case L't':
    case L'T':
    case L'f':
    case L'F':
        return parseBoolean();
    case L'n':
    case L'N':
        return parseNull();
    default:
        // parseNumber reads a missing whole part as 0, so what cannot start a number must be
        // stopped here: `-.5` passes, `.5` does not.
        if (peekChar() != L'-' && !isDigit())
            throw CJsonParserError("unknown object for parse value");
        return parseNumber();
    }
}

void CJsonParser::parseList(wchar_t opening, wchar_t closing, int level, auto parseItem)
{
    // Each level costs several nested calls, so the limit bounds the use of the call stack. The
    // outermost object or array has level 1.
    if (level > kMaxNestingLevel)
        throw CJsonParserError("nested too deeply");
    expectChar(opening);
    skipWhitespace();
    // An empty list is accepted only here. After a comma an item must follow, so `[1,]` fails in
    // parseItem.
    if (skipIf(closing))
        return;
    do {
        parseItem();
        skipWhitespace();
    } while (skipIf(L','));
    expectChar(closing);
}

P<IVariant> CJsonParser::parseObject(int level)
{
    const StackFrame members(m_members);
    parseList(L'{', L'}', level, [&] {
        skipWhitespace();
        String key = parseString(StringRole::key);
        skipWhitespace();
        expectChar(L':');
        // An object within the value puts its members on the same stack and removes them before
        // this member is pushed, so the members of one object stay side by side.
        P<IVariant> value = parseValue(level + 1);
        m_members.emplace_back(std::move(key), std::move(value));
    });
    return mapOf(members.items());
}

P<IVariant> CJsonParser::mapOf(std::span<CVariantMap::Entry> members)
{
    constexpr std::size_t kLongestRememberedOrder = 32;
    // Larger objects are neither hashed nor remembered, which bounds the cost of the linear
    // searches in learn. The map sorts them itself.
    if (members.size() > kLongestRememberedOrder)
        return newObjectIn<CVariantMap>(m_arena, takeAll(members));

    // On a miss, `order` is the cache entry to be overwritten with the keys of this object.
    const auto [order, isFound] =
        m_memberOrders.find(hashOfKeys(members), [&](const MemberOrder& known) { return known.isOf(members); });
    if (isFound)
        return newObjectIn<CVariantMap>(m_arena, takeInOrder(members, order.sorted));
    // The keys must be copied before takeAll moves them out of the members.
    order.keys.clear();
    std::ranges::transform(members, std::back_inserter(order.keys), &CVariantMap::Entry::first);
    auto map = newObjectIn<CVariantMap>(m_arena, takeAll(members));
    order.learn(*map);
    return map;
}

bool CJsonParser::MemberOrder::isOf(std::span<const CVariantMap::Entry> members) const
{
    // Compares string objects, not texts, and in sequence: a, b and b, a are two separate orders.
    return std::ranges::equal(
        members, keys, {}, [](const CVariantMap::Entry& member) { return member.first.get(); }, &String::get);
}

void CJsonParser::MemberOrder::learn(const CVariantMap& map)
{
    // For the keys b, a, c and a map that holds a, b, c, this becomes {1, 0, 2}. It is cleared
    // first so that the early return below leaves no old order behind.
    sorted.clear();
    // An order of keys of which two were one key is not kept.
    if (map.getEntries().size() != keys.size()) {
        // Without keys the entry can match only an object without members, for which the empty
        // order is right.
        keys.clear();
        return;
    }
    for (const CVariantMap::Entry& entry : map.getEntries()) {
        // Searching by pointer works because the map holds the very key strings that were copied
        // into `keys`.
        const auto key = std::ranges::find(keys, entry.first.get(), &String::get);
        sorted.push_back(static_cast<std::size_t>(key - keys.begin()));
    }
}

P<IVariant> CJsonParser::parseArray(int level)
{
    const StackFrame elements(m_elements);
    parseList(L'[', L']', level, [&] {
        // Nested arrays use the same stack, and have left it again when their finished variant is
        // pushed here.
        P<IVariant> element = parseValue(level + 1);
        m_elements.push_back(std::move(element));
    });
    return newObjectIn<CVariantArray>(m_arena, elements.take());
}

String CJsonParser::parseString(StringRole role)
{
    constexpr auto isPlain = [](wchar_t character) { return character != L'"' && character != L'\\'; };
    expectChar(L'"');
    // Most strings hold no escape and lie whole in the window: they are made from the text itself.
    const auto run = readRun(isPlain);
    // The run is a view into the window, so the closing quote is looked for only there. Loading
    // more text could invalidate the view before the string is made.
    if (skipIfInWindow(L'"'))
        return role == StringRole::key ? keyOf(run) : stringOf(run);

    // Copies the run before peekChar may load the next part of the text.
    m_string.assign(run.begin(), run.end());
    // Each round takes at most one escape and then a plain run. For `a\nb`, the a is already
    // copied, and one round adds the line feed and the b. A run cut off by the window's end simply
    // goes on in the next round.
    while (peekChar() != L'"') {
        if (skipIf(L'\\'))
            m_string.push_back(parseEscape());
        const auto plain = readRun(isPlain);
        m_string.insert(m_string.end(), plain.begin(), plain.end());
    }
    skipChars(1);
    // The finished string has its own copy of the text, so the next string can reuse m_string.
    return role == StringRole::key ? keyOf(m_string) : stringOf(m_string);
}

String CJsonParser::keyOf(std::span<const wchar_t> text)
{
    // The objects of one file tend to have the same keys, and a string can serve any number of them.
    std::uint32_t hash = kHashBasis;
    // Different texts may share a hash, so the search below also compares the units.
    for (const wchar_t unit : text)
        hash = (hash ^ unit) * kHashPrime;
    const auto [recent, isFound] =
        m_recentKeys.find(hash, [&](const RecentKey& key) { return std::ranges::equal(text, key.units); });
    // A key first read in block 1 is shared within block 1. Met again in block 2, it is copied to
    // the heap, and its null block then lets it match everywhere.
    if (isFound && (!recent.block || recent.block == m_arena.currentBlock()))
        return recent.key;
    // A kept object keeps its keys, and a key in an earlier block would keep that block too. So a key that recurs
    // beyond its block moves to the heap, where it holds no block, and serves the rest of the document from there.
    recent.key = isFound ? P<IString>(newObject<CWCharString>(text.data(), static_cast<int>(text.size_bytes())))
                         : stringOf(text);
    // Must view the key's own characters, since `text` lies in the input window or in m_string,
    // both of which are soon overwritten.
    recent.units = {static_cast<const wchar_t*>(recent.key->getData()), text.size()};
    // Asked after the key is made, as making it may have started a new block.
    recent.block = isFound ? nullptr : m_arena.currentBlock();
    return recent.key;
}

String CJsonParser::stringOf(std::span<const wchar_t> text)
{
    if (text.empty())
        return {};
    // A text without surrogates has a character for each unit, which spares the string counting them.
    const bool isFlat = std::ranges::none_of(text, isSurrogate);
    const auto size = static_cast<int>(text.size());
    // A short text fits into the string object itself, and a longer one right behind it.
    if (size * kUnitSize + terminatorSize(kUnitSize) <= CString::kInlineBytes)
        return P<IString>(newObjectIn<CWCharString>(m_arena, text.data(), size * kUnitSize, isFlat ? size : -1));
    // A length of -1 leaves the counting to the string. With surrogate pairs the number of units
    // would be too high, as two units make one character.
    return CTrailingText::make(m_arena, text, isFlat ? size : -1);
}

wchar_t CJsonParser::parseEscape()
{
    // Makes a text that ends after the backslash a CJsonParserError, where readChar alone would
    // report the end of the stream.
    if (!hasMoreChars())
        throw CJsonParserError("unexspected end of stream");

    const wchar_t letter = readChar();
    if (letter == L'u' || letter == L'U')
        return parseHexEscape();
    // An escaped slash stands for itself and needs no entry in the table.
    if (letter == L'/')
        return letter;
    for (const JsonEscape& escape : kJsonEscapes) {
        if (escape.letter == letter)
            return static_cast<wchar_t>(escape.character);
    }
    throw CJsonParserError(formatText("unknown char in excaped string: %s", String::fromWChars(&letter, 1)));
}

wchar_t CJsonParser::parseHexEscape()
{
    std::array<char, 4> digits{};
    // A character above 127 becomes 127, which is no hex digit. U+0130, for one, would otherwise
    // narrow to 0x30, the digit 0.
    for (char& digit : digits) {
        if (!hasMoreChars())
            throw CJsonParserError("stream size to small for reading unicode char");
        // Narrowing alone would turn some other characters into digits.
        digit = static_cast<char>(std::min<int>(readChar(), SCHAR_MAX));
    }

    std::uint16_t unit = 0;
    const char* const end = digits.data() + digits.size();
    // Requires that all four characters were used: `12G4` stops at the G and is refused, as is a
    // sign.
    if (std::from_chars(digits.data(), end, unit, kHexRadix).ptr != end)
        throw CJsonParserError("could not parse unicode escaped string");
    return unit;
}

P<IVariant> CJsonParser::parseNumber()
{
    JsonNumber number;
    number.isNegative = skipIf(L'-');
    m_digits.clear();
    // A leading 0 ends the whole part. In `[012]` the number is 0, and parseList then fails on the
    // 1.
    if (skipIf(L'0') || !isDigit())
        m_digits.push_back('0');
    else
        readDigits();
    // Kept as a count because reading the fraction may reallocate m_digits. The views are cut once
    // it is complete: `-12.50e3` gives the digits 1250, split into 12 and 50, with the exponent 3.
    const std::size_t wholeDigits = m_digits.size();
    if (skipIf(L'.'))
        readDigits();
    if (skipIf(L'e') || skipIf(L'E'))
        number.exponent = parseExponent();
    const std::string_view digits = m_digits;
    number.wholeDigits = digits.substr(0, wholeDigits);
    number.fractionDigits = digits.substr(wholeDigits);
    // Must be done before the next number, which clears the digits that the views refer to.
    return number.toVariant(m_arena);
}

void CJsonParser::readDigits()
{
    constexpr auto isDecimal = [](wchar_t character) { return character >= L'0' && character <= L'9'; };
    // A run stops at the end of the window, so one number can take several.
    while (isDigit()) {
        const auto run = readRun(isDecimal);
        const std::size_t end = m_digits.size();
        m_digits.resize(end + run.size());
        std::ranges::transform(run, m_digits.begin() + static_cast<std::ptrdiff_t>(end),
                               [](wchar_t digit) { return static_cast<char>(digit); });
    }
}

std::int64_t CJsonParser::parseExponent()
{
    const bool isNegative = skipIf(L'-');
    skipIf(L'+');
    std::int64_t exponent = 0;
    // Builds 23 from `e23` as 2, then 2 * 10 + 3. Capping at each step keeps the value from
    // growing with the number of digits.
    while (isDigit())
        exponent =
            std::min(exponent * kDecimalRadix + digitValue(readChar(), IfNoDigit::fail), JsonNumber::kExponentLimit);
    return isNegative ? -exponent : exponent;
}

P<IVariant> CJsonParser::parseBoolean()
{
    // Elements in braces are evaluated from left to right, so the four letters are stored in
    // reading order.
    const std::array word{readChar(), readChar(), readChar(), readChar()};
    if (word == std::array{L't', L'r', L'u', L'e'})
        return shared(m_true, true);
    // Only four letters have been read, so the last one of `false` is checked on its own.
    if (word == std::array{L'f', L'a', L'l', L's'} && peekChar() == L'e') {
        skipChars(1);
        return shared(m_false, false);
    }
    throw CJsonParserError("could not parse boolean value");
}

P<IVariant> CJsonParser::parseNull()
{
    // Letter case plays no part here, so `NULL` is read as well.
    for (const wchar_t letter : {L'n', L'u', L'l', L'l'})
        expectCharNoCase(letter);
    // Made on first use and on the heap, so that a kept null holds no block of the arena.
    if (!m_null)
        m_null = newObject<CVariantNull>();
    return m_null;
}

P<IVariant> CJsonParser::shared(P<IVariant>& truth, bool value)
{
    // `truth` is m_true or m_false, filled at its first use and then handed out for the life of
    // the parser.
    if (!truth)
        truth = newObject<CVariantBoolean>(value);
    return truth;
}

} // namespace orlo
