#pragma once

#include "core/text/CString.h"
#include "core/text/String.h"
#include "core/text/StringConversions.h"
#include "tests/support/Text.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace orlo {

inline void PrintTo(StringPos position, std::ostream* out)
{
    *out << '{' << position.index << ", " << position.byteOffset << '}';
}

using EncodingAccessor = const P<ICharEncoding>& (*)();

/// A suite that runs once in each encoding. Its texts keep to Latin-1, which all of them hold.
class EveryEncoding : public testing::TestWithParam<EncodingAccessor> {
public:
    static auto encodings()
    {
        return testing::Values(getUTF16Encoding, getUTF32Encoding, getUTF8Encoding, getCPEncoding, getLatin1Encoding);
    }

    static std::string nameOf(const testing::TestParamInfo<EncodingAccessor>& info)
    {
        std::string name = info.param()->getName();
        std::erase(name, '-');
        return name;
    }

protected:
    static ICharEncoding& encoding() { return *GetParam()(); }
    static String text(const String& source) { return newObject<CString>(source, encoding()).get(); }

    /// The position that a search for the index has to report; -1 gives npos.
    static StringPos at(const String& string, int index)
    {
        const String head = index < 0 ? String() : text(string.substring(0, index));
        return index < 0 ? StringPos::npos : StringPos{index, head->getByteLength()};
    }
};

inline std::string bytesOf(const String& string)
{
    return {static_cast<const char*>(string->getData()), static_cast<std::size_t>(string->getByteLength())};
}

/// Calls `check` with the text as a wide text, a narrow text and a string.
template <class Check>
void inEveryTextForm(const wchar_t* text, Check check)
{
    SCOPED_TRACE(utf8(text));
    check(text);
    check(bytesOf(toLatin1String(text)).c_str());
    check(*toUTF8String(text));
}

/// Calls `check` with the members as a wide set, a narrow set and a set of code points.
template <class Check>
void inEverySetForm(const wchar_t* members, Check check)
{
    SCOPED_TRACE(utf8(members));
    const TTextArg wide(members);
    check(wide);
    check(TTextArg(bytesOf(toLatin1String(members)).c_str()));
    check(TTextArg(std::u32string(members, members + wide.measure()).c_str()));
}

/// Calls `check` with the texts as each kind of array, and with "X" in the form that goes with it.
template <class Check>
void inEveryArrayForm(const std::vector<const wchar_t*>& texts, Check check)
{
    std::vector<String> owners;
    std::vector<const char*> narrow;
    std::vector<const IString*> strings;
    for (const wchar_t* text : texts) {
        owners.push_back(toLatin1String(text));
        narrow.push_back(static_cast<const char*>(owners.back()->getData()));
        strings.push_back(owners.back().get());
    }
    const auto count = static_cast<int>(texts.size());
    check(TTextArray(texts.data(), count), L"X");
    check(TTextArray(narrow.data(), count), "X");
    check(TTextArray(strings.data(), count), *String(L"X"));
}

} // namespace orlo
