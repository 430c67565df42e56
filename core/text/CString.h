#pragma once

#include "core/object/CObject.h"
#include "core/text/IString.h"
#include "core/text/TextBuffer.h"
#include "core/text/TextView.h"

#include <array>

namespace orlo {

class Pattern;

/// The one implementation of IString: encoded bytes and the encoding that reads them. Its overloads hold no logic;
/// each turns its arguments into a TextView or a Pattern and calls the algorithm.
class CString : public CObject, public virtual IString {
public:
    /// A copied text of this many bytes or fewer, its terminator included, lies in the object itself, which saves most
    /// strings an allocation.
    static constexpr int kInlineBytes = 24;

    enum class BufferMode {
        copy,   ///< The string makes a terminated copy.
        adopt,  ///< The buffer came from malloc, and the string frees it.
        borrow, ///< The caller keeps the buffer alive and unchanged.
    };

    /// A byte length of -1 is measured up to the terminator, and a length of -1 is counted.
    CString(const void* data, int byteLength, int length, bool terminated, ICharEncoding& encoding, BufferMode mode);

    /// Takes over the buffer in which `text` lies, terminated.
    CString(TextBuffer buffer, const TextView& text);

    /// Transcodes, dropping the characters that `target` lacks.
    CString(const TextView& source, ICharEncoding& target);

    /// Makes a terminated copy.
    CString(const CString& other);
    CString& operator=(const CString&) = delete;

    /// The string itself.
    String toString() const override;
    int compareTo(const IBase* other) const override;

    StringPos getPosition(int index) const override;
    StringPos movePosition(StringPos position, int delta) const override;
    bool canIterateBackward() const override;
    char32_t nextChar(StringPos& position) const override;
    char32_t prevChar(StringPos& position) const override;
    char32_t charAt(int index) const override;
    char32_t charAt(StringPos position) const override;
    char32_t charAtChecked(int index) const override;
    char32_t charAtChecked(StringPos position) const override;

    std::uint32_t hashCode() const override;
    int compare(const wchar_t* text, StringPos at, int count) const override;
    int compare(const wchar_t* text, int at, int count) const override;
    int compare(const char* text, StringPos at, int count) const override;
    int compare(const char* text, int at, int count) const override;
    int compare(const IString& text, StringPos at, int count) const override;
    int compare(const IString& text, int at, int count) const override;
    int compareNoCase(const wchar_t* text, StringPos at, int count) const override;
    int compareNoCase(const wchar_t* text, int at, int count) const override;
    int compareNoCase(const char* text, StringPos at, int count) const override;
    int compareNoCase(const char* text, int at, int count) const override;
    int compareNoCase(const IString& text, StringPos at, int count) const override;
    int compareNoCase(const IString& text, int at, int count) const override;
    int compareCollated(const wchar_t* text) const override;
    int compareCollated(const char* text) const override;
    int compareCollated(const IString& text) const override;
    int compareCollatedNoCase(const wchar_t* text) const override;
    int compareCollatedNoCase(const char* text) const override;
    int compareCollatedNoCase(const IString& text) const override;
    bool equalsAt(const wchar_t* text, StringPos at, int count) const override;
    bool equalsAt(const wchar_t* text, int at, int count) const override;
    bool equalsAt(const char* text, StringPos at, int count) const override;
    bool equalsAt(const char* text, int at, int count) const override;
    bool equalsAt(const IString& text, StringPos at, int count) const override;
    bool equalsAt(const IString& text, int at, int count) const override;
    bool equalsAtNoCase(const wchar_t* text, StringPos at, int count) const override;
    bool equalsAtNoCase(const wchar_t* text, int at, int count) const override;
    bool equalsAtNoCase(const char* text, StringPos at, int count) const override;
    bool equalsAtNoCase(const char* text, int at, int count) const override;
    bool equalsAtNoCase(const IString& text, StringPos at, int count) const override;
    bool equalsAtNoCase(const IString& text, int at, int count) const override;
    bool startsWithAt(const wchar_t* text, StringPos at) const override;
    bool startsWithAt(const wchar_t* text, int at) const override;
    bool startsWithAt(const char* text, StringPos at) const override;
    bool startsWithAt(const char* text, int at) const override;
    bool startsWithAt(const IString& text, StringPos at) const override;
    bool startsWithAt(const IString& text, int at) const override;
    bool startsWithAtNoCase(const wchar_t* text, StringPos at) const override;
    bool startsWithAtNoCase(const wchar_t* text, int at) const override;
    bool startsWithAtNoCase(const char* text, StringPos at) const override;
    bool startsWithAtNoCase(const char* text, int at) const override;
    bool startsWithAtNoCase(const IString& text, StringPos at) const override;
    bool startsWithAtNoCase(const IString& text, int at) const override;
    bool endsWith(const wchar_t* text) const override;
    bool endsWith(const char* text) const override;
    bool endsWith(const IString& text) const override;
    bool endsWithNoCase(const wchar_t* text) const override;
    bool endsWithNoCase(const char* text) const override;
    bool endsWithNoCase(const IString& text) const override;

    StringPos find(char32_t needle, StringPos from) const override;
    StringPos find(char32_t needle, int from) const override;
    StringPos find(const wchar_t* needle, StringPos from) const override;
    StringPos find(const wchar_t* needle, int from) const override;
    StringPos find(const char* needle, StringPos from) const override;
    StringPos find(const char* needle, int from) const override;
    StringPos find(const IString& needle, StringPos from) const override;
    StringPos find(const IString& needle, int from) const override;
    StringPos findNoCase(char32_t needle, StringPos from) const override;
    StringPos findNoCase(char32_t needle, int from) const override;
    StringPos findNoCase(const wchar_t* needle, StringPos from) const override;
    StringPos findNoCase(const wchar_t* needle, int from) const override;
    StringPos findNoCase(const char* needle, StringPos from) const override;
    StringPos findNoCase(const char* needle, int from) const override;
    StringPos findNoCase(const IString& needle, StringPos from) const override;
    StringPos findNoCase(const IString& needle, int from) const override;
    StringPos findAny(const WideTexts& needles, StringPos from, int* which) const override;
    StringPos findAny(const WideTexts& needles, int from, int* which) const override;
    StringPos findAny(const NarrowTexts& needles, StringPos from, int* which) const override;
    StringPos findAny(const NarrowTexts& needles, int from, int* which) const override;
    StringPos findAny(const Strings& needles, StringPos from, int* which) const override;
    StringPos findAny(const Strings& needles, int from, int* which) const override;
    StringPos findFirstOf(const WideSet& set, StringPos from, int* which) const override;
    StringPos findFirstOf(const WideSet& set, int from, int* which) const override;
    StringPos findFirstOf(const NarrowSet& set, StringPos from, int* which) const override;
    StringPos findFirstOf(const NarrowSet& set, int from, int* which) const override;
    StringPos findFirstOf(const CodePointSet& set, StringPos from, int* which) const override;
    StringPos findFirstOf(const CodePointSet& set, int from, int* which) const override;
    StringPos findAnyNoCase(const WideTexts& needles, StringPos from, int* which) const override;
    StringPos findAnyNoCase(const WideTexts& needles, int from, int* which) const override;
    StringPos findAnyNoCase(const NarrowTexts& needles, StringPos from, int* which) const override;
    StringPos findAnyNoCase(const NarrowTexts& needles, int from, int* which) const override;
    StringPos findAnyNoCase(const Strings& needles, StringPos from, int* which) const override;
    StringPos findAnyNoCase(const Strings& needles, int from, int* which) const override;
    StringPos findFirstOfNoCase(const WideSet& set, StringPos from, int* which) const override;
    StringPos findFirstOfNoCase(const WideSet& set, int from, int* which) const override;
    StringPos findFirstOfNoCase(const NarrowSet& set, StringPos from, int* which) const override;
    StringPos findFirstOfNoCase(const NarrowSet& set, int from, int* which) const override;
    StringPos findFirstOfNoCase(const CodePointSet& set, StringPos from, int* which) const override;
    StringPos findFirstOfNoCase(const CodePointSet& set, int from, int* which) const override;

    StringPos findLast(const wchar_t* needle, StringPos at) const override;
    StringPos findLast(const wchar_t* needle, int at) const override;
    StringPos findLast(const char* needle, StringPos at) const override;
    StringPos findLast(const char* needle, int at) const override;
    StringPos findLast(const IString& needle, StringPos at) const override;
    StringPos findLast(const IString& needle, int at) const override;
    StringPos findLast(char32_t needle, StringPos at) const override;
    StringPos findLast(char32_t needle, int at) const override;
    StringPos findLastNoCase(const wchar_t* needle, StringPos at) const override;
    StringPos findLastNoCase(const wchar_t* needle, int at) const override;
    StringPos findLastNoCase(const char* needle, StringPos at) const override;
    StringPos findLastNoCase(const char* needle, int at) const override;
    StringPos findLastNoCase(const IString& needle, StringPos at) const override;
    StringPos findLastNoCase(const IString& needle, int at) const override;
    StringPos findLastNoCase(char32_t needle, StringPos at) const override;
    StringPos findLastNoCase(char32_t needle, int at) const override;
    StringPos findLastAny(const WideTexts& needles, StringPos at, int* which) const override;
    StringPos findLastAny(const WideTexts& needles, int at, int* which) const override;
    StringPos findLastAny(const NarrowTexts& needles, StringPos at, int* which) const override;
    StringPos findLastAny(const NarrowTexts& needles, int at, int* which) const override;
    StringPos findLastAny(const Strings& needles, StringPos at, int* which) const override;
    StringPos findLastAny(const Strings& needles, int at, int* which) const override;
    StringPos findLastOf(const WideSet& set, StringPos at, int* which) const override;
    StringPos findLastOf(const WideSet& set, int at, int* which) const override;
    StringPos findLastOf(const NarrowSet& set, StringPos at, int* which) const override;
    StringPos findLastOf(const NarrowSet& set, int at, int* which) const override;
    StringPos findLastOf(const CodePointSet& set, StringPos at, int* which) const override;
    StringPos findLastOf(const CodePointSet& set, int at, int* which) const override;
    StringPos findLastAnyNoCase(const WideTexts& needles, StringPos at, int* which) const override;
    StringPos findLastAnyNoCase(const WideTexts& needles, int at, int* which) const override;
    StringPos findLastAnyNoCase(const NarrowTexts& needles, StringPos at, int* which) const override;
    StringPos findLastAnyNoCase(const NarrowTexts& needles, int at, int* which) const override;
    StringPos findLastAnyNoCase(const Strings& needles, StringPos at, int* which) const override;
    StringPos findLastAnyNoCase(const Strings& needles, int at, int* which) const override;
    StringPos findLastOfNoCase(const WideSet& set, StringPos at, int* which) const override;
    StringPos findLastOfNoCase(const WideSet& set, int at, int* which) const override;
    StringPos findLastOfNoCase(const NarrowSet& set, StringPos at, int* which) const override;
    StringPos findLastOfNoCase(const NarrowSet& set, int at, int* which) const override;
    StringPos findLastOfNoCase(const CodePointSet& set, StringPos at, int* which) const override;
    StringPos findLastOfNoCase(const CodePointSet& set, int at, int* which) const override;

    P<IString> substring(StringPos begin, StringPos end) const override;
    P<IString> substring(int begin, int end) const override;
    P<IString> append(const wchar_t* text) const override;
    P<IString> append(const char* text) const override;
    P<IString> append(const IString& text) const override;
    P<IString> prepend(const wchar_t* text) const override;
    P<IString> prepend(const char* text) const override;
    P<IString> prepend(const IString& text) const override;
    P<IString> replace(StringPos at, int count, const wchar_t* text) const override;
    P<IString> replace(int at, int count, const wchar_t* text) const override;
    P<IString> replace(StringPos at, int count, const char* text) const override;
    P<IString> replace(int at, int count, const char* text) const override;
    P<IString> replace(StringPos at, int count, const IString& text) const override;
    P<IString> replace(int at, int count, const IString& text) const override;

    P<IString> nextToken(StringPos& position, const wchar_t* separator) const override;
    P<IString> nextToken(StringPos& position, const char* separator) const override;
    P<IString> nextToken(StringPos& position, const IString& separator) const override;
    P<IString> nextToken(StringPos& position, char32_t separator) const override;
    P<IString> nextTokenNoCase(StringPos& position, const wchar_t* separator) const override;
    P<IString> nextTokenNoCase(StringPos& position, const char* separator) const override;
    P<IString> nextTokenNoCase(StringPos& position, const IString& separator) const override;
    P<IString> nextTokenNoCase(StringPos& position, char32_t separator) const override;
    P<IString> nextTokenAny(StringPos& position, const WideTexts& separators, int* which) const override;
    P<IString> nextTokenAny(StringPos& position, const NarrowTexts& separators, int* which) const override;
    P<IString> nextTokenAny(StringPos& position, const Strings& separators, int* which) const override;
    P<IString> nextTokenAnyOf(StringPos& position, const WideSet& set, int* which) const override;
    P<IString> nextTokenAnyOf(StringPos& position, const NarrowSet& set, int* which) const override;
    P<IString> nextTokenAnyOf(StringPos& position, const CodePointSet& set, int* which) const override;
    P<IString> nextTokenAnyNoCase(StringPos& position, const WideTexts& separators, int* which) const override;
    P<IString> nextTokenAnyNoCase(StringPos& position, const NarrowTexts& separators, int* which) const override;
    P<IString> nextTokenAnyNoCase(StringPos& position, const Strings& separators, int* which) const override;
    P<IString> nextTokenAnyOfNoCase(StringPos& position, const WideSet& set, int* which) const override;
    P<IString> nextTokenAnyOfNoCase(StringPos& position, const NarrowSet& set, int* which) const override;
    P<IString> nextTokenAnyOfNoCase(StringPos& position, const CodePointSet& set, int* which) const override;

    int count(const wchar_t* needle) const override;
    int count(const char* needle) const override;
    int count(const IString& needle) const override;
    int count(char32_t needle) const override;
    int countNoCase(const wchar_t* needle) const override;
    int countNoCase(const char* needle) const override;
    int countNoCase(const IString& needle) const override;
    int countNoCase(char32_t needle) const override;
    int countAny(const WideTexts& needles) const override;
    int countAny(const NarrowTexts& needles) const override;
    int countAny(const Strings& needles) const override;
    int countAnyOf(const WideSet& set) const override;
    int countAnyOf(const NarrowSet& set) const override;
    int countAnyOf(const CodePointSet& set) const override;
    int countAnyNoCase(const WideTexts& needles) const override;
    int countAnyNoCase(const NarrowTexts& needles) const override;
    int countAnyNoCase(const Strings& needles) const override;
    int countAnyOfNoCase(const WideSet& set) const override;
    int countAnyOfNoCase(const NarrowSet& set) const override;
    int countAnyOfNoCase(const CodePointSet& set) const override;

    P<IString> trim(char32_t character) const override;
    P<IString> trimNoCase(char32_t character) const override;
    P<IString> trimLeft(char32_t character) const override;
    P<IString> trimLeftNoCase(char32_t character) const override;
    P<IString> trimRight(char32_t character) const override;
    P<IString> trimRightNoCase(char32_t character) const override;
    P<IString> trimAnyOf(const WideSet& set) const override;
    P<IString> trimAnyOf(const NarrowSet& set) const override;
    P<IString> trimAnyOf(const CodePointSet& set) const override;
    P<IString> trimAnyOfNoCase(const WideSet& set) const override;
    P<IString> trimAnyOfNoCase(const NarrowSet& set) const override;
    P<IString> trimAnyOfNoCase(const CodePointSet& set) const override;
    P<IString> trimLeftAnyOf(const WideSet& set) const override;
    P<IString> trimLeftAnyOf(const NarrowSet& set) const override;
    P<IString> trimLeftAnyOf(const CodePointSet& set) const override;
    P<IString> trimLeftAnyOfNoCase(const WideSet& set) const override;
    P<IString> trimLeftAnyOfNoCase(const NarrowSet& set) const override;
    P<IString> trimLeftAnyOfNoCase(const CodePointSet& set) const override;
    P<IString> trimRightAnyOf(const WideSet& set) const override;
    P<IString> trimRightAnyOf(const NarrowSet& set) const override;
    P<IString> trimRightAnyOf(const CodePointSet& set) const override;
    P<IString> trimRightAnyOfNoCase(const WideSet& set) const override;
    P<IString> trimRightAnyOfNoCase(const NarrowSet& set) const override;
    P<IString> trimRightAnyOfNoCase(const CodePointSet& set) const override;

    P<IString> replaceAll(const wchar_t* needle, const wchar_t* with) const override;
    P<IString> replaceAll(const char* needle, const char* with) const override;
    P<IString> replaceAll(const IString& needle, const IString& with) const override;
    P<IString> replaceAll(char32_t needle, char32_t with) const override;
    P<IString> replaceAllNoCase(const wchar_t* needle, const wchar_t* with) const override;
    P<IString> replaceAllNoCase(const char* needle, const char* with) const override;
    P<IString> replaceAllNoCase(const IString& needle, const IString& with) const override;
    P<IString> replaceAllNoCase(char32_t needle, char32_t with) const override;
    P<IString> replaceAll(const WideTexts& needles, const wchar_t* with) const override;
    P<IString> replaceAll(const NarrowTexts& needles, const char* with) const override;
    P<IString> replaceAll(const Strings& needles, const IString& with) const override;
    P<IString> replaceAll(const WideSet& set, const IString& with) const override;
    P<IString> replaceAll(const NarrowSet& set, const IString& with) const override;
    P<IString> replaceAll(const CodePointSet& set, const IString& with) const override;
    P<IString> replaceAll(const WideSet& set, char32_t with) const override;
    P<IString> replaceAll(const NarrowSet& set, char32_t with) const override;
    P<IString> replaceAll(const CodePointSet& set, char32_t with) const override;
    P<IString> replaceAllNoCase(const WideTexts& needles, const wchar_t* with) const override;
    P<IString> replaceAllNoCase(const NarrowTexts& needles, const char* with) const override;
    P<IString> replaceAllNoCase(const Strings& needles, const IString& with) const override;
    P<IString> replaceAllNoCase(const WideSet& set, const IString& with) const override;
    P<IString> replaceAllNoCase(const NarrowSet& set, const IString& with) const override;
    P<IString> replaceAllNoCase(const CodePointSet& set, const IString& with) const override;
    P<IString> replaceAllNoCase(const WideSet& set, char32_t with) const override;
    P<IString> replaceAllNoCase(const NarrowSet& set, char32_t with) const override;
    P<IString> replaceAllNoCase(const CodePointSet& set, char32_t with) const override;

    P<IString> toLower() const override;
    P<IString> toUpper() const override;

    bool isNull() const override;
    std::uint32_t getEncodingId() const override;
    bool hasEncoding(std::uint32_t id) const override;
    P<ICharEncoding> getEncoding() const override;
    int getLength() const override;
    bool isEmpty() const override;
    bool isTerminated() const override;
    P<IString> getTerminated() const override;
    const void* getData() const override;
    int getByteLength() const override;

private:
    enum class Ends { left, right, both };

    /// What a slice has to keep alive.
    virtual const IBase& getOwnerOfBytes() const { return *this; }

    P<IString> self() const;
    P<IString> orSelf(P<IString> edited) const;

    /// Points the text at fresh, terminated room.
    std::uint8_t* allocate(std::int64_t byteLength);

    P<IString> substringCore(StringPos begin, StringPos end) const;
    P<IString> replaceCore(StringPos at, int count, const TextView& text) const;
    P<IString> nextTokenCore(StringPos& position, const Pattern& separator, int* which) const;
    P<IString> trimCore(const Pattern& unwanted, Ends ends) const;
    P<IString> replaceAllCore(const Pattern& pattern, const TextView& with) const;

    TextView m_text;
    P<ICharEncoding> m_encoding;
    TextBuffer m_buffer;
    bool m_terminated = true;
    alignas(char32_t) std::array<std::uint8_t, kInlineBytes> m_inline{};
};

} // namespace orlo
