#pragma once

#include "core/object/IComparable.h"
#include "core/object/P.h"
#include "core/text/StringPos.h"
#include "core/text/TTextArg.h"
#include "core/text/TTextArray.h"

#include <cstdint>

namespace orlo {

class ICharEncoding;

/// An immutable Unicode text in some encoding, safe to read from any number of threads. Held through String.
///
/// Every operation works on code points, so texts of different encodings equal and find each other; malformed code
/// units are skipped. The NoCase forms compare the simple lower-case mappings of both sides.
///
/// - `const wchar_t*` arguments are UTF-16 and `const char*` arguments Latin-1, both zero-terminated.
/// - A place is a StringPos, which costs nothing, or a code-point index, which may cost a scan.
/// - npos, an index of -1 and a count of -1 mean "to the end". A search that finds nothing gives npos.
/// - Searches and comparisons take a place outside the text as its end; edits throw CInvalidArgError.
/// - `which`, unless null, receives the number of the needle or set member that matched, or -1.
class IString : public virtual IComparable {
public:
    using WideSet = TTextArg<wchar_t>;
    using NarrowSet = TTextArg<char>;
    using CodePointSet = TTextArg<char32_t>;
    using WideTexts = TTextArray<const wchar_t*>;
    using NarrowTexts = TTextArray<const char*>;
    using Strings = TTextArray<const IString*>;

    // Positions and characters

    /// Gives npos for -1, and a byte offset of -1 for an index outside the text.
    virtual StringPos getPosition(int index) const = 0;

    /// Moving forward decodes only the skipped characters; moving backward rescans from the start.
    virtual StringPos movePosition(StringPos position, int delta) const = 0;

    /// False for code-page text.
    virtual bool canIterateBackward() const = 0;

    /// Returns the character at the position and steps over it; 0 at the end.
    virtual char32_t nextChar(StringPos& position) const = 0;

    /// Steps back and returns the character there; 0 at the start. Throws CMethodNotImplementedError unless
    /// canIterateBackward().
    virtual char32_t prevChar(StringPos& position) const = 0;

    /// Outside the text all four give 0.
    virtual char32_t charAt(int index) const = 0;
    virtual char32_t charAt(StringPos position) const = 0;
    virtual char32_t charAtChecked(int index) const = 0;
    virtual char32_t charAtChecked(StringPos position) const = 0;

    // Comparison

    /// Never negative, and the same for the same text in every encoding.
    virtual std::uint32_t hashCode() const = 0;

    /// Orders the rest of this string from `at` against the text by code point: -1, 0 or 1. At most `count` code points
    /// are compared.
    virtual int compare(const wchar_t* text, StringPos at, int count = -1) const = 0;
    virtual int compare(const wchar_t* text, int at = 0, int count = -1) const = 0;
    virtual int compare(const char* text, StringPos at, int count = -1) const = 0;
    virtual int compare(const char* text, int at = 0, int count = -1) const = 0;
    virtual int compare(const IString& text, StringPos at, int count = -1) const = 0;
    virtual int compare(const IString& text, int at = 0, int count = -1) const = 0;
    virtual int compareNoCase(const wchar_t* text, StringPos at, int count = -1) const = 0;
    virtual int compareNoCase(const wchar_t* text, int at = 0, int count = -1) const = 0;
    virtual int compareNoCase(const char* text, StringPos at, int count = -1) const = 0;
    virtual int compareNoCase(const char* text, int at = 0, int count = -1) const = 0;
    virtual int compareNoCase(const IString& text, StringPos at, int count = -1) const = 0;
    virtual int compareNoCase(const IString& text, int at = 0, int count = -1) const = 0;

    /// Orders by the runtime library's locale. Here alone narrow text is code-page text, and may be null.
    virtual int compareCollated(const wchar_t* text) const = 0;
    virtual int compareCollated(const char* text) const = 0;
    virtual int compareCollated(const IString& text) const = 0;
    virtual int compareCollatedNoCase(const wchar_t* text) const = 0;
    virtual int compareCollatedNoCase(const char* text) const = 0;
    virtual int compareCollatedNoCase(const IString& text) const = 0;

    /// Whether compare() gives 0; with the defaults, whether the two texts are equal.
    virtual bool equalsAt(const wchar_t* text, StringPos at, int count = -1) const = 0;
    virtual bool equalsAt(const wchar_t* text, int at = 0, int count = -1) const = 0;
    virtual bool equalsAt(const char* text, StringPos at, int count = -1) const = 0;
    virtual bool equalsAt(const char* text, int at = 0, int count = -1) const = 0;
    virtual bool equalsAt(const IString& text, StringPos at, int count = -1) const = 0;
    virtual bool equalsAt(const IString& text, int at = 0, int count = -1) const = 0;
    virtual bool equalsAtNoCase(const wchar_t* text, StringPos at, int count = -1) const = 0;
    virtual bool equalsAtNoCase(const wchar_t* text, int at = 0, int count = -1) const = 0;
    virtual bool equalsAtNoCase(const char* text, StringPos at, int count = -1) const = 0;
    virtual bool equalsAtNoCase(const char* text, int at = 0, int count = -1) const = 0;
    virtual bool equalsAtNoCase(const IString& text, StringPos at, int count = -1) const = 0;
    virtual bool equalsAtNoCase(const IString& text, int at = 0, int count = -1) const = 0;

    /// Whether the whole text occurs exactly at `at`.
    virtual bool startsWithAt(const wchar_t* text, StringPos at) const = 0;
    virtual bool startsWithAt(const wchar_t* text, int at = 0) const = 0;
    virtual bool startsWithAt(const char* text, StringPos at) const = 0;
    virtual bool startsWithAt(const char* text, int at = 0) const = 0;
    virtual bool startsWithAt(const IString& text, StringPos at) const = 0;
    virtual bool startsWithAt(const IString& text, int at = 0) const = 0;
    virtual bool startsWithAtNoCase(const wchar_t* text, StringPos at) const = 0;
    virtual bool startsWithAtNoCase(const wchar_t* text, int at = 0) const = 0;
    virtual bool startsWithAtNoCase(const char* text, StringPos at) const = 0;
    virtual bool startsWithAtNoCase(const char* text, int at = 0) const = 0;
    virtual bool startsWithAtNoCase(const IString& text, StringPos at) const = 0;
    virtual bool startsWithAtNoCase(const IString& text, int at = 0) const = 0;

    virtual bool endsWith(const wchar_t* text) const = 0;
    virtual bool endsWith(const char* text) const = 0;
    virtual bool endsWith(const IString& text) const = 0;
    virtual bool endsWithNoCase(const wchar_t* text) const = 0;
    virtual bool endsWithNoCase(const char* text) const = 0;
    virtual bool endsWithNoCase(const IString& text) const = 0;

    // Forward search

    /// The first occurrence at or after `from`. An empty needle is found at `from`.
    virtual StringPos find(char32_t needle, StringPos from) const = 0;
    virtual StringPos find(char32_t needle, int from = 0) const = 0;
    virtual StringPos find(const wchar_t* needle, StringPos from) const = 0;
    virtual StringPos find(const wchar_t* needle, int from = 0) const = 0;
    virtual StringPos find(const char* needle, StringPos from) const = 0;
    virtual StringPos find(const char* needle, int from = 0) const = 0;
    virtual StringPos find(const IString& needle, StringPos from) const = 0;
    virtual StringPos find(const IString& needle, int from = 0) const = 0;
    virtual StringPos findNoCase(char32_t needle, StringPos from) const = 0;
    virtual StringPos findNoCase(char32_t needle, int from = 0) const = 0;
    virtual StringPos findNoCase(const wchar_t* needle, StringPos from) const = 0;
    virtual StringPos findNoCase(const wchar_t* needle, int from = 0) const = 0;
    virtual StringPos findNoCase(const char* needle, StringPos from) const = 0;
    virtual StringPos findNoCase(const char* needle, int from = 0) const = 0;
    virtual StringPos findNoCase(const IString& needle, StringPos from) const = 0;
    virtual StringPos findNoCase(const IString& needle, int from = 0) const = 0;

    /// The earliest occurrence of any needle or set member; on a tie the first in the list wins.
    virtual StringPos findAny(const WideTexts& needles, StringPos from, int* which = nullptr) const = 0;
    virtual StringPos findAny(const WideTexts& needles, int from = 0, int* which = nullptr) const = 0;
    virtual StringPos findAny(const NarrowTexts& needles, StringPos from, int* which = nullptr) const = 0;
    virtual StringPos findAny(const NarrowTexts& needles, int from = 0, int* which = nullptr) const = 0;
    virtual StringPos findAny(const Strings& needles, StringPos from, int* which = nullptr) const = 0;
    virtual StringPos findAny(const Strings& needles, int from = 0, int* which = nullptr) const = 0;
    virtual StringPos findFirstOf(const WideSet& set, StringPos from, int* which = nullptr) const = 0;
    virtual StringPos findFirstOf(const WideSet& set, int from = 0, int* which = nullptr) const = 0;
    virtual StringPos findFirstOf(const NarrowSet& set, StringPos from, int* which = nullptr) const = 0;
    virtual StringPos findFirstOf(const NarrowSet& set, int from = 0, int* which = nullptr) const = 0;
    virtual StringPos findFirstOf(const CodePointSet& set, StringPos from, int* which = nullptr) const = 0;
    virtual StringPos findFirstOf(const CodePointSet& set, int from = 0, int* which = nullptr) const = 0;
    virtual StringPos findAnyNoCase(const WideTexts& needles, StringPos from, int* which = nullptr) const = 0;
    virtual StringPos findAnyNoCase(const WideTexts& needles, int from = 0, int* which = nullptr) const = 0;
    virtual StringPos findAnyNoCase(const NarrowTexts& needles, StringPos from, int* which = nullptr) const = 0;
    virtual StringPos findAnyNoCase(const NarrowTexts& needles, int from = 0, int* which = nullptr) const = 0;
    virtual StringPos findAnyNoCase(const Strings& needles, StringPos from, int* which = nullptr) const = 0;
    virtual StringPos findAnyNoCase(const Strings& needles, int from = 0, int* which = nullptr) const = 0;
    virtual StringPos findFirstOfNoCase(const WideSet& set, StringPos from, int* which = nullptr) const = 0;
    virtual StringPos findFirstOfNoCase(const WideSet& set, int from = 0, int* which = nullptr) const = 0;
    virtual StringPos findFirstOfNoCase(const NarrowSet& set, StringPos from, int* which = nullptr) const = 0;
    virtual StringPos findFirstOfNoCase(const NarrowSet& set, int from = 0, int* which = nullptr) const = 0;
    virtual StringPos findFirstOfNoCase(const CodePointSet& set, StringPos from, int* which = nullptr) const = 0;
    virtual StringPos findFirstOfNoCase(const CodePointSet& set, int from = 0, int* which = nullptr) const = 0;

    // Backward search

    /// The last occurrence that starts at or before `at`; it may reach beyond it.
    virtual StringPos findLast(const wchar_t* needle, StringPos at) const = 0;
    virtual StringPos findLast(const wchar_t* needle, int at = -1) const = 0;
    virtual StringPos findLast(const char* needle, StringPos at) const = 0;
    virtual StringPos findLast(const char* needle, int at = -1) const = 0;
    virtual StringPos findLast(const IString& needle, StringPos at) const = 0;
    virtual StringPos findLast(const IString& needle, int at = -1) const = 0;
    virtual StringPos findLast(char32_t needle, StringPos at) const = 0;
    virtual StringPos findLast(char32_t needle, int at = -1) const = 0;
    virtual StringPos findLastNoCase(const wchar_t* needle, StringPos at) const = 0;
    virtual StringPos findLastNoCase(const wchar_t* needle, int at = -1) const = 0;
    virtual StringPos findLastNoCase(const char* needle, StringPos at) const = 0;
    virtual StringPos findLastNoCase(const char* needle, int at = -1) const = 0;
    virtual StringPos findLastNoCase(const IString& needle, StringPos at) const = 0;
    virtual StringPos findLastNoCase(const IString& needle, int at = -1) const = 0;
    virtual StringPos findLastNoCase(char32_t needle, StringPos at) const = 0;
    virtual StringPos findLastNoCase(char32_t needle, int at = -1) const = 0;

    /// The latest occurrence of any needle or set member; on a tie the first in the list wins.
    virtual StringPos findLastAny(const WideTexts& needles, StringPos at, int* which = nullptr) const = 0;
    virtual StringPos findLastAny(const WideTexts& needles, int at = -1, int* which = nullptr) const = 0;
    virtual StringPos findLastAny(const NarrowTexts& needles, StringPos at, int* which = nullptr) const = 0;
    virtual StringPos findLastAny(const NarrowTexts& needles, int at = -1, int* which = nullptr) const = 0;
    virtual StringPos findLastAny(const Strings& needles, StringPos at, int* which = nullptr) const = 0;
    virtual StringPos findLastAny(const Strings& needles, int at = -1, int* which = nullptr) const = 0;
    virtual StringPos findLastOf(const WideSet& set, StringPos at, int* which = nullptr) const = 0;
    virtual StringPos findLastOf(const WideSet& set, int at = -1, int* which = nullptr) const = 0;
    virtual StringPos findLastOf(const NarrowSet& set, StringPos at, int* which = nullptr) const = 0;
    virtual StringPos findLastOf(const NarrowSet& set, int at = -1, int* which = nullptr) const = 0;
    virtual StringPos findLastOf(const CodePointSet& set, StringPos at, int* which = nullptr) const = 0;
    virtual StringPos findLastOf(const CodePointSet& set, int at = -1, int* which = nullptr) const = 0;
    virtual StringPos findLastAnyNoCase(const WideTexts& needles, StringPos at, int* which = nullptr) const = 0;
    virtual StringPos findLastAnyNoCase(const WideTexts& needles, int at = -1, int* which = nullptr) const = 0;
    virtual StringPos findLastAnyNoCase(const NarrowTexts& needles, StringPos at, int* which = nullptr) const = 0;
    virtual StringPos findLastAnyNoCase(const NarrowTexts& needles, int at = -1, int* which = nullptr) const = 0;
    virtual StringPos findLastAnyNoCase(const Strings& needles, StringPos at, int* which = nullptr) const = 0;
    virtual StringPos findLastAnyNoCase(const Strings& needles, int at = -1, int* which = nullptr) const = 0;
    virtual StringPos findLastOfNoCase(const WideSet& set, StringPos at, int* which = nullptr) const = 0;
    virtual StringPos findLastOfNoCase(const WideSet& set, int at = -1, int* which = nullptr) const = 0;
    virtual StringPos findLastOfNoCase(const NarrowSet& set, StringPos at, int* which = nullptr) const = 0;
    virtual StringPos findLastOfNoCase(const NarrowSet& set, int at = -1, int* which = nullptr) const = 0;
    virtual StringPos findLastOfNoCase(const CodePointSet& set, StringPos at, int* which = nullptr) const = 0;
    virtual StringPos findLastOfNoCase(const CodePointSet& set, int at = -1, int* which = nullptr) const = 0;

    // Cutting and joining

    /// A slice that shares this string's bytes and keeps it alive.
    virtual P<IString> substring(StringPos begin, StringPos end = StringPos::npos) const = 0;
    virtual P<IString> substring(int begin, int end = -1) const = 0;

    /// Always a new string. It has this string's encoding, or UTF-8 when that cannot hold the text; Latin-1 takes every
    /// character, writing "?" for those it lacks.
    virtual P<IString> append(const wchar_t* text) const = 0;
    virtual P<IString> append(const char* text) const = 0;
    virtual P<IString> append(const IString& text) const = 0;
    virtual P<IString> prepend(const wchar_t* text) const = 0;
    virtual P<IString> prepend(const char* text) const = 0;
    virtual P<IString> prepend(const IString& text) const = 0;
    virtual P<IString> replace(StringPos at, int count, const wchar_t* text) const = 0;
    virtual P<IString> replace(int at, int count, const wchar_t* text) const = 0;
    virtual P<IString> replace(StringPos at, int count, const char* text) const = 0;
    virtual P<IString> replace(int at, int count, const char* text) const = 0;
    virtual P<IString> replace(StringPos at, int count, const IString& text) const = 0;
    virtual P<IString> replace(int at, int count, const IString& text) const = 0;

    // Tokens

    /// Cuts the slice up to the next separator and moves `position` behind that, or to npos after the last token. Null
    /// when `position` is npos. An empty separator is never found.
    virtual P<IString> nextToken(StringPos& position, const wchar_t* separator) const = 0;
    virtual P<IString> nextToken(StringPos& position, const char* separator) const = 0;
    virtual P<IString> nextToken(StringPos& position, const IString& separator) const = 0;
    virtual P<IString> nextToken(StringPos& position, char32_t separator) const = 0;
    virtual P<IString> nextTokenNoCase(StringPos& position, const wchar_t* separator) const = 0;
    virtual P<IString> nextTokenNoCase(StringPos& position, const char* separator) const = 0;
    virtual P<IString> nextTokenNoCase(StringPos& position, const IString& separator) const = 0;
    virtual P<IString> nextTokenNoCase(StringPos& position, char32_t separator) const = 0;
    virtual P<IString> nextTokenAny(StringPos& position, const WideTexts& separators, int* which = nullptr) const = 0;
    virtual P<IString> nextTokenAny(StringPos& position, const NarrowTexts& separators, int* which = nullptr) const = 0;
    virtual P<IString> nextTokenAny(StringPos& position, const Strings& separators, int* which = nullptr) const = 0;
    virtual P<IString> nextTokenAnyOf(StringPos& position, const WideSet& set, int* which = nullptr) const = 0;
    virtual P<IString> nextTokenAnyOf(StringPos& position, const NarrowSet& set, int* which = nullptr) const = 0;
    virtual P<IString> nextTokenAnyOf(StringPos& position, const CodePointSet& set, int* which = nullptr) const = 0;
    virtual P<IString> nextTokenAnyNoCase(StringPos& position, const WideTexts& separators,
                                          int* which = nullptr) const = 0;
    virtual P<IString> nextTokenAnyNoCase(StringPos& position, const NarrowTexts& separators,
                                          int* which = nullptr) const = 0;
    virtual P<IString> nextTokenAnyNoCase(StringPos& position, const Strings& separators,
                                          int* which = nullptr) const = 0;
    virtual P<IString> nextTokenAnyOfNoCase(StringPos& position, const WideSet& set, int* which = nullptr) const = 0;
    virtual P<IString> nextTokenAnyOfNoCase(StringPos& position, const NarrowSet& set, int* which = nullptr) const = 0;
    virtual P<IString> nextTokenAnyOfNoCase(StringPos& position, const CodePointSet& set,
                                            int* which = nullptr) const = 0;

    // Counting

    /// Counts occurrences that do not overlap. An empty needle counts 0.
    virtual int count(const wchar_t* needle) const = 0;
    virtual int count(const char* needle) const = 0;
    virtual int count(const IString& needle) const = 0;
    virtual int count(char32_t needle) const = 0;
    virtual int countNoCase(const wchar_t* needle) const = 0;
    virtual int countNoCase(const char* needle) const = 0;
    virtual int countNoCase(const IString& needle) const = 0;
    virtual int countNoCase(char32_t needle) const = 0;
    virtual int countAny(const WideTexts& needles) const = 0;
    virtual int countAny(const NarrowTexts& needles) const = 0;
    virtual int countAny(const Strings& needles) const = 0;
    virtual int countAnyOf(const WideSet& set) const = 0;
    virtual int countAnyOf(const NarrowSet& set) const = 0;
    virtual int countAnyOf(const CodePointSet& set) const = 0;
    virtual int countAnyNoCase(const WideTexts& needles) const = 0;
    virtual int countAnyNoCase(const NarrowTexts& needles) const = 0;
    virtual int countAnyNoCase(const Strings& needles) const = 0;
    virtual int countAnyOfNoCase(const WideSet& set) const = 0;
    virtual int countAnyOfNoCase(const NarrowSet& set) const = 0;
    virtual int countAnyOfNoCase(const CodePointSet& set) const = 0;

    // Trimming

    /// A slice, which has this string's encoding even when nothing stays.
    virtual P<IString> trim(char32_t character) const = 0;
    virtual P<IString> trimNoCase(char32_t character) const = 0;
    virtual P<IString> trimLeft(char32_t character) const = 0;
    virtual P<IString> trimLeftNoCase(char32_t character) const = 0;
    virtual P<IString> trimRight(char32_t character) const = 0;
    virtual P<IString> trimRightNoCase(char32_t character) const = 0;
    virtual P<IString> trimAnyOf(const WideSet& set) const = 0;
    virtual P<IString> trimAnyOf(const NarrowSet& set) const = 0;
    virtual P<IString> trimAnyOf(const CodePointSet& set) const = 0;
    virtual P<IString> trimAnyOfNoCase(const WideSet& set) const = 0;
    virtual P<IString> trimAnyOfNoCase(const NarrowSet& set) const = 0;
    virtual P<IString> trimAnyOfNoCase(const CodePointSet& set) const = 0;
    virtual P<IString> trimLeftAnyOf(const WideSet& set) const = 0;
    virtual P<IString> trimLeftAnyOf(const NarrowSet& set) const = 0;
    virtual P<IString> trimLeftAnyOf(const CodePointSet& set) const = 0;
    virtual P<IString> trimLeftAnyOfNoCase(const WideSet& set) const = 0;
    virtual P<IString> trimLeftAnyOfNoCase(const NarrowSet& set) const = 0;
    virtual P<IString> trimLeftAnyOfNoCase(const CodePointSet& set) const = 0;
    virtual P<IString> trimRightAnyOf(const WideSet& set) const = 0;
    virtual P<IString> trimRightAnyOf(const NarrowSet& set) const = 0;
    virtual P<IString> trimRightAnyOf(const CodePointSet& set) const = 0;
    virtual P<IString> trimRightAnyOfNoCase(const WideSet& set) const = 0;
    virtual P<IString> trimRightAnyOfNoCase(const NarrowSet& set) const = 0;
    virtual P<IString> trimRightAnyOfNoCase(const CodePointSet& set) const = 0;

    // Replacing every occurrence

    /// This very string when nothing matches, else a new one as from replace(). An empty needle replaces nothing.
    virtual P<IString> replaceAll(const wchar_t* needle, const wchar_t* with) const = 0;
    virtual P<IString> replaceAll(const char* needle, const char* with) const = 0;
    virtual P<IString> replaceAll(const IString& needle, const IString& with) const = 0;
    virtual P<IString> replaceAll(char32_t needle, char32_t with) const = 0;
    virtual P<IString> replaceAllNoCase(const wchar_t* needle, const wchar_t* with) const = 0;
    virtual P<IString> replaceAllNoCase(const char* needle, const char* with) const = 0;
    virtual P<IString> replaceAllNoCase(const IString& needle, const IString& with) const = 0;
    virtual P<IString> replaceAllNoCase(char32_t needle, char32_t with) const = 0;
    virtual P<IString> replaceAll(const WideTexts& needles, const wchar_t* with) const = 0;
    virtual P<IString> replaceAll(const NarrowTexts& needles, const char* with) const = 0;
    virtual P<IString> replaceAll(const Strings& needles, const IString& with) const = 0;
    virtual P<IString> replaceAll(const WideSet& set, const IString& with) const = 0;
    virtual P<IString> replaceAll(const NarrowSet& set, const IString& with) const = 0;
    virtual P<IString> replaceAll(const CodePointSet& set, const IString& with) const = 0;
    virtual P<IString> replaceAll(const WideSet& set, char32_t with) const = 0;
    virtual P<IString> replaceAll(const NarrowSet& set, char32_t with) const = 0;
    virtual P<IString> replaceAll(const CodePointSet& set, char32_t with) const = 0;
    virtual P<IString> replaceAllNoCase(const WideTexts& needles, const wchar_t* with) const = 0;
    virtual P<IString> replaceAllNoCase(const NarrowTexts& needles, const char* with) const = 0;
    virtual P<IString> replaceAllNoCase(const Strings& needles, const IString& with) const = 0;
    virtual P<IString> replaceAllNoCase(const WideSet& set, const IString& with) const = 0;
    virtual P<IString> replaceAllNoCase(const NarrowSet& set, const IString& with) const = 0;
    virtual P<IString> replaceAllNoCase(const CodePointSet& set, const IString& with) const = 0;
    virtual P<IString> replaceAllNoCase(const WideSet& set, char32_t with) const = 0;
    virtual P<IString> replaceAllNoCase(const NarrowSet& set, char32_t with) const = 0;
    virtual P<IString> replaceAllNoCase(const CodePointSet& set, char32_t with) const = 0;

    // Case

    /// Maps each code point by its simple Unicode mapping. This very string when nothing changes.
    virtual P<IString> toLower() const = 0;
    virtual P<IString> toUpper() const = 0;

    // Properties

    /// A null string stands for "no value"; everywhere else it behaves as the empty text.
    virtual bool isNull() const = 0;
    virtual std::uint32_t getEncodingId() const = 0;
    virtual bool hasEncoding(std::uint32_t id) const = 0;
    virtual P<ICharEncoding> getEncoding() const = 0;

    /// In code points.
    virtual int getLength() const = 0;
    virtual bool isEmpty() const = 0;

    /// Whether a zero code unit follows the text in memory, so that its data read up to that unit is the text. A text
    /// that ends in half a code unit never is.
    virtual bool isTerminated() const = 0;

    /// This string when it is terminated, else a terminated copy of its whole code units.
    virtual P<IString> getTerminated() const = 0;

    /// The encoded bytes; valid as long as the string lives.
    virtual const void* getData() const = 0;
    virtual int getByteLength() const = 0;

    /// A plain text would silently be taken for a set here. Say TTextArg(set), or call String::replaceAll.
    template <CodeUnit Char>
    void replaceAll(const Char* needle, const IString& with) const = delete;
    template <CodeUnit Char>
    void replaceAllNoCase(const Char* needle, const IString& with) const = delete;
};

} // namespace orlo
