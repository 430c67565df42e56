#include "core/errors/CEndOfEnumError.h"
#include "core/errors/CFileNotFoundError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/errors/CInvalidVolumeIDError.h"
#include "core/errors/CMethodNotImplementedError.h"
#include "core/errors/CNoSuchObjectError.h"
#include "core/errors/COutOfmemoryException.h"
#include "core/errors/CParseError.h"
#include "core/errors/CURIFormatError.h"
#include "core/errors/CURITypeNotSupportedError.h"
#include "core/errors/ExceptionTextStorage.h"
#include "core/runtime/IStringLocalizer.h"
#include "tests/support/Text.h"

#include <thread>

#include <gtest/gtest.h>

namespace orlo {
namespace {

TEST(Errors, HaveTheirTitlesAndDescriptions)
{
    const auto object = newObject<CObject>();
    const struct {
        CException error;
        const char* title;
        const char* description;
    } cases[] = {
        {CError(), "Error", "Unspecified error"},
        {CError("", ""), "", ""},
        {CURIError("%URI% and %URI%"), "Error", "<uri unknown> and <uri unknown>"},
        {CFileError(null), "FileError", "Unspecified error"},
        {CFileNotFoundError(), "FileNotFoundError", "The file was not found."},
        {CURITypeNotSupportedError(), "Error", "This type URI is not supported."},
        {CURIFormatError(), "Error", "The URI has an invalid format."},
        {CObjectError(object.get(), &typeid(int), null), "Object error", "object: orlo::CObject object"},
        {CObjectError(nullptr, &typeid(int), "<%OBJECTDESC%>"), "Object error", "<object class: int>"},
        {CMethodNotImplementedError("load"), "Object error", "Method not implemented (unknown object): load."},
        {CMethodNotImplementedError(), "Object error", "Method not implemented (unknown object): unspecified method."},
        {CInvalidArgError("size", "read"), "Object error",
         "An invalid argument was passed to method 'read' of 'unknown object': size"},
        {CInvalidArgError(), "Object error",
         "An invalid argument was passed to method 'unspecified method' of 'unknown object': unspecified argument"},
        {CEndOfEnumError(), "Object error",
         "The object is in an invalid state (unknown object): end of enumeration already reached."},
        {CInvalidVolumeIDError("x"), "Invalid Volume ID Error", "Invalid volume id: x"},
        {CParseError(), "Parse error", "Unspecified error"},
        {CNoSuchObjectError(), "Error", "No such object."},
        {COutOfmemoryException(), "OutOfMemory", "Unspecified error"},
    };
    for (const auto& [error, title, description] : cases) {
        EXPECT_EQ(error.getTitle(), title) << description;
        EXPECT_EQ(error.getDescription(), description);
    }
    EXPECT_TRUE(CException("text").getTitle()->isNull());
}

TEST(Errors, TakeTheirTextsFromTheLocalizer)
{
    getStringLocalizer()->set("orlo.CNoSuchObjectError.desc", "Gibt es nicht.");
    EXPECT_EQ(CNoSuchObjectError().getDescription(), "Gibt es nicht.");
    getStringLocalizer()->clear();
}

TEST(Errors, CloneAsPlainExceptions)
{
    const P<CException> clone = CParseError("bad").clone();
    EXPECT_EQ(clone->toString(), "orlo::CException object");
    EXPECT_EQ(clone->getTitle(), "Parse error");
    EXPECT_EQ(clone->getDescription(), "bad");
}

TEST(What, GivesCodePageTextThatOtherThreadsLeaveAlone)
{
    const char* text = CError(L"caf\u00E9").what();
    std::jthread([] { EXPECT_STREQ(CError(L"another text, and longer").what(), "another text, and longer"); });
    EXPECT_STREQ(text, "caf\xE9");

    const CError narrow("narrow");
    EXPECT_EQ(narrow.what(), narrow.getDescription()->getData());
}

TEST(What, FallsBackToAFixedTextRatherThanThrow)
{
    getExceptionTextStorage()->setObject(newObject<CObject>().get());
    EXPECT_STREQ(CError(L"wide").what(), "Unspecified error");
    getExceptionTextStorage()->setObject(nullptr);
}

} // namespace
} // namespace orlo
