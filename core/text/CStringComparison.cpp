/*
 * Compares a string with another text in three ways: by order, by language-aware collation, and by
 * yes-or-no tests for equality, prefix and suffix. The ordered and equality tests cut the string
 * with m_text.tail(at) and pass the rest to a shared algorithm, along with a Case value that is
 * the sole difference between the exact and the NoCase variants. Overloads that take an int index
 * turn it into a StringPos and call their StringPos twin, so each rule is written once per text
 * type. Collation takes another road: both sides become String objects, then wide strings, and the
 * platform layer decides the order.
 */
#include "core/object/Cast.h"
#include "core/platform/Collation.h"
#include "core/text/CString.h"
#include "core/text/EncodedStrings.h"
#include "core/text/StringConversions.h"
#include "core/text/algorithms/Comparison.h"

namespace orlo {
namespace {

// Wraps a caller's raw text in a string object so that it can go where a String is expected. Unit
// cannot be deduced from the argument, so callers name the class: CWCharString for wchar_t text,
// CCPString for char text. The buffer is handed over in borrow mode, so keep the result no longer
// than the caller's text lives; the uses below end within a single expression.
template <class StringClass>
String borrow(const typename StringClass::Unit* text)
{
    // The String is built from the raw pointer while the temporary holder from newObject still
    // exists, since temporaries die after the return value is made.
    return newObject<StringClass>(text, -1, -1, CString::BufferMode::borrow).get();
}

// Orders two texts by the platform's collation rather than by character values, so the sign of the
// result may differ from that of compare for the same pair.
int collateTexts(const String& left, const String& right, Case sensitivity)
{
    // Case is removed by lowering both sides, then the function calls itself once with
    // Case::exact, which ends the recursion. "ABC" against "abc" therefore reaches collate as
    // "abc" against "abc".
    if (sensitivity == Case::ignore)
        return collateTexts(left.toLower(), right.toLower(), Case::exact);
    // The wide strings are temporaries that own the data passed here. They live until the whole
    // return expression is done, so the pointers stay valid during collate; storing getData() in a
    // variable first would leave it dangling.
    return collate(static_cast<const wchar_t*>(toWCharString(left)->getData()),
                   static_cast<const wchar_t*>(toWCharString(right)->getData()));
}

} // namespace

// Gives strings an order among objects of all kinds. Another string is compared by its text,
// exactly and in full; anything else gets a fixed answer that is never 0, so a string does not
// equal an object that is no string.
int CString::compareTo(const IBase* other) const
{
    if (const auto* string = cast<IString>(other))
        return compare(*string, StringPos::begin, -1);
    // Null gives 1, so a string sorts after null. The null test must come first, because typeid of
    // a dereferenced null pointer throws. Other objects are ordered by their runtime type; that
    // order holds within one run of the program but may change between runs, so do not store it.
    return other && typeid(*this).before(typeid(*other)) ? -1 : 1;
}

// Hashes the text itself and not the object's address, so separate objects can share a hash. It
// takes no Case, so do not pair it with the NoCase comparisons as a key.
std::uint32_t CString::hashCode() const
{
    return hashText(m_text);
}

// Compares from `at` onwards, not from the start of the string; `count` goes to compareTexts
// unchanged, and compareTo passes -1 there to compare in full.
int CString::compare(const wchar_t* text, StringPos at, int count) const
{
    return compareTexts(m_text.tail(at), text, count, Case::exact);
}

// The argument type picks the overload: getPosition yields a StringPos, so this reaches the
// version above and does not call itself.
int CString::compare(const wchar_t* text, int at, int count) const
{
    return compare(text, getPosition(at), count);
}

int CString::compare(const char* text, StringPos at, int count) const
{
    return compareTexts(m_text.tail(at), text, count, Case::exact);
}

int CString::compare(const char* text, int at, int count) const
{
    return compare(text, getPosition(at), count);
}

int CString::compare(const IString& text, StringPos at, int count) const
{
    return compareTexts(m_text.tail(at), text, count, Case::exact);
}

int CString::compare(const IString& text, int at, int count) const
{
    return compare(text, getPosition(at), count);
}

// Differs from compare in the Case value alone. It does not lower the texts into new strings
// first, as the collated variant does.
int CString::compareNoCase(const wchar_t* text, StringPos at, int count) const
{
    return compareTexts(m_text.tail(at), text, count, Case::ignore);
}

int CString::compareNoCase(const wchar_t* text, int at, int count) const
{
    return compareNoCase(text, getPosition(at), count);
}

int CString::compareNoCase(const char* text, StringPos at, int count) const
{
    return compareTexts(m_text.tail(at), text, count, Case::ignore);
}

int CString::compareNoCase(const char* text, int at, int count) const
{
    return compareNoCase(text, getPosition(at), count);
}

int CString::compareNoCase(const IString& text, StringPos at, int count) const
{
    return compareTexts(m_text.tail(at), text, count, Case::ignore);
}

int CString::compareNoCase(const IString& text, int at, int count) const
{
    return compareNoCase(text, getPosition(at), count);
}

// `this` converts to a String, so both sides reach collateTexts in the same form. There is no
// position or count here: collation works on whole texts.
int CString::compareCollated(const wchar_t* text) const
{
    return collateTexts(this, borrow<CWCharString>(text), Case::exact);
}

int CString::compareCollated(const char* text) const
{
    return collateTexts(this, borrow<CCPString>(text), Case::exact);
}

// An IString is already an object, so its address is enough and no borrowing wrapper is needed.
int CString::compareCollated(const IString& text) const
{
    return collateTexts(this, &text, Case::exact);
}

// Lowering happens inside collateTexts, after wrapping, so the caller's buffer is not changed.
int CString::compareCollatedNoCase(const wchar_t* text) const
{
    return collateTexts(this, borrow<CWCharString>(text), Case::ignore);
}

int CString::compareCollatedNoCase(const char* text) const
{
    return collateTexts(this, borrow<CCPString>(text), Case::ignore);
}

int CString::compareCollatedNoCase(const IString& text) const
{
    return collateTexts(this, &text, Case::ignore);
}

// Takes the same arguments as compare but asks textsEqual, which answers yes or no and gives no
// order. Use compare when the sign matters.
bool CString::equalsAt(const wchar_t* text, StringPos at, int count) const
{
    return textsEqual(m_text.tail(at), text, count, Case::exact);
}

bool CString::equalsAt(const wchar_t* text, int at, int count) const
{
    return equalsAt(text, getPosition(at), count);
}

bool CString::equalsAt(const char* text, StringPos at, int count) const
{
    return textsEqual(m_text.tail(at), text, count, Case::exact);
}

bool CString::equalsAt(const char* text, int at, int count) const
{
    return equalsAt(text, getPosition(at), count);
}

bool CString::equalsAt(const IString& text, StringPos at, int count) const
{
    return textsEqual(m_text.tail(at), text, count, Case::exact);
}

bool CString::equalsAt(const IString& text, int at, int count) const
{
    return equalsAt(text, getPosition(at), count);
}

bool CString::equalsAtNoCase(const wchar_t* text, StringPos at, int count) const
{
    return textsEqual(m_text.tail(at), text, count, Case::ignore);
}

bool CString::equalsAtNoCase(const wchar_t* text, int at, int count) const
{
    return equalsAtNoCase(text, getPosition(at), count);
}

bool CString::equalsAtNoCase(const char* text, StringPos at, int count) const
{
    return textsEqual(m_text.tail(at), text, count, Case::ignore);
}

bool CString::equalsAtNoCase(const char* text, int at, int count) const
{
    return equalsAtNoCase(text, getPosition(at), count);
}

bool CString::equalsAtNoCase(const IString& text, StringPos at, int count) const
{
    return textsEqual(m_text.tail(at), text, count, Case::ignore);
}

bool CString::equalsAtNoCase(const IString& text, int at, int count) const
{
    return equalsAtNoCase(text, getPosition(at), count);
}

// Has no count, unlike equalsAt: the whole of `text` is the prefix. With `at` 2, "abcdef" is
// tested as "cdef", so "cd" matches and "ab" does not.
bool CString::startsWithAt(const wchar_t* text, StringPos at) const
{
    return hasPrefix(m_text.tail(at), text, Case::exact);
}

bool CString::startsWithAt(const wchar_t* text, int at) const
{
    return startsWithAt(text, getPosition(at));
}

bool CString::startsWithAt(const char* text, StringPos at) const
{
    return hasPrefix(m_text.tail(at), text, Case::exact);
}

bool CString::startsWithAt(const char* text, int at) const
{
    return startsWithAt(text, getPosition(at));
}

bool CString::startsWithAt(const IString& text, StringPos at) const
{
    return hasPrefix(m_text.tail(at), text, Case::exact);
}

bool CString::startsWithAt(const IString& text, int at) const
{
    return startsWithAt(text, getPosition(at));
}

bool CString::startsWithAtNoCase(const wchar_t* text, StringPos at) const
{
    return hasPrefix(m_text.tail(at), text, Case::ignore);
}

bool CString::startsWithAtNoCase(const wchar_t* text, int at) const
{
    return startsWithAtNoCase(text, getPosition(at));
}

bool CString::startsWithAtNoCase(const char* text, StringPos at) const
{
    return hasPrefix(m_text.tail(at), text, Case::ignore);
}

bool CString::startsWithAtNoCase(const char* text, int at) const
{
    return startsWithAtNoCase(text, getPosition(at));
}

bool CString::startsWithAtNoCase(const IString& text, StringPos at) const
{
    return hasPrefix(m_text.tail(at), text, Case::ignore);
}

bool CString::startsWithAtNoCase(const IString& text, int at) const
{
    return startsWithAtNoCase(text, getPosition(at));
}

// A suffix is tied to the end of the string, so the full m_text is passed and there is no position
// to convert.
bool CString::endsWith(const wchar_t* text) const
{
    return hasSuffix(m_text, text, Case::exact);
}

bool CString::endsWith(const char* text) const
{
    return hasSuffix(m_text, text, Case::exact);
}

bool CString::endsWith(const IString& text) const
{
    return hasSuffix(m_text, text, Case::exact);
}

bool CString::endsWithNoCase(const wchar_t* text) const
{
    return hasSuffix(m_text, text, Case::ignore);
}

bool CString::endsWithNoCase(const char* text) const
{
    return hasSuffix(m_text, text, Case::ignore);
}

bool CString::endsWithNoCase(const IString& text) const
{
    return hasSuffix(m_text, text, Case::ignore);
}

} // namespace orlo
