/*
 * Checks the texts that the URI errors build and the URI they keep. summaryOf flattens an error to
 * title, description and URI, so that a table of errors can be compared with plain strings.
 * Placeholders such as %URI% are filled from the URI given to the constructor, or with '<uri
 * unknown>' where there was none. The last test puts translations into the localizer that
 * getStringLocalizer returns and clears it at its end, since the other tests expect the English
 * defaults.
 */
#include "core/errors/CEndOfStreamError.h"
#include "core/errors/CFileAccessDeniedError.h"
#include "core/errors/CFileNotFoundError.h"
#include "core/errors/CStreamClosedError.h"
#include "core/errors/CURIFormatError.h"
#include "core/errors/CURITypeNotSupportedError.h"
#include "core/platform/Paths.h"
#include "core/runtime/IStringLocalizer.h"
#include "data/uri/CURI.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

namespace orlo {
namespace {

/// The title, the description and the text of the URI.
String summaryOf(const CURIError& error)
{
    const P<IURI> uri = error.getURI();
    return error.getTitle() + "|" + error.getDescription() + "|" + (uri ? uri->toString() : "none");
}

TEST(URIError, NamesAndKeepsItsURI)
{
    const CURI uri("web:/a");
    // The pair holds CURIError by value, so a derived error is sliced to that base. Its title,
    // such as FileNotFoundError, must therefore be data in the base and not the result of an
    // override.
    const std::pair<CURIError, const char*> cases[] = {
        {CURIError("%URI% or %URI%", &uri), "Error|web:/a or web:/a|web:/a"},
        {CURIError("%URI% or %URI%"), "Error|<uri unknown> or <uri unknown>|none"},
        {CURIError(null, &uri), "Error|Unspecified error|web:/a"},
        {CFileError("Bad %URI%", &uri), "FileError|Bad web:/a|web:/a"},
        {CFileNotFoundError(), "FileNotFoundError|The file was not found.|none"},
        {CFileNotFoundError("No %URI%"), "FileNotFoundError|No <uri unknown>|none"},
        {CFileAccessDeniedError("Not %URI%", &uri), "FileAccessDeniedError|Not web:/a|web:/a"},
        {CURITypeNotSupportedError(&uri), "Error|This type of URI ('web:/a') is not supported.|web:/a"},
        {CURITypeNotSupportedError(), "Error|This type URI is not supported.|none"},
        {CURIFormatError(&uri), "Error|The URI ('web:/a') has an invalid format.|web:/a"},
        {CURIFormatError(), "Error|The URI has an invalid format.|none"},
        {CStreamClosedError(), "Error|The stream has been closed.|none"},
        {CEndOfStreamError(&uri), "Error|Unexpected end of data stream (uri: 'web:/a').|web:/a"},
        {CEndOfStreamError(), "Error|Unexpected end of data stream.|none"},
    };
    for (const auto& [error, summary] : cases)
        EXPECT_EQ(summaryOf(error), summary);
}

TEST(URIError, IsUntouchedByLaterChangesToTheURI)
{
    CURI uri("web:/a");
    const CURIFormatError error(&uri);
    // Had the error kept the caller's object instead of its state at construction, this query
    // would show in the text below.
    uri.setQuery("later");
    EXPECT_EQ(error.getURI()->toString(), "web:/a");
}

TEST(URIError, NamesAFileByItsPath)
{
    const CURI uri("file:///C:/a%20b.txt");
    // The expected texts are built from the converted path; the check below pins just its end,
    // where %20 has become a space.
    const String path = systemUriToPath(uri, true);
    ASSERT_TRUE(path->endsWith("a b.txt"));

    EXPECT_EQ(summaryOf(CFileNotFoundError(uri)),
              "FileNotFoundError|The file '" + path + "' was not found.|file:///C:/a%20b.txt");
    // With a URI the caller's text follows the standard sentence; without one, as in the table
    // above, it replaces it.
    EXPECT_EQ(CFileNotFoundError("Sorry.", uri).getDescription(), "The file '" + path + "' was not found. Sorry.");
    EXPECT_EQ(summaryOf(CFileAccessDeniedError(uri)),
              "FileAccessDeniedError|The access of the file '" + path + "' was denied.|file:///C:/a%20b.txt");
}

TEST(URIError, FillsThePlaceholdersOfATranslation)
{
    const P<IStringLocalizer>& localizer = getStringLocalizer();
    localizer->set("orlo.CFileNotFoundError.Desc", "%FILE% fehlt");
    localizer->set("orlo.CFileAccessDeniedError.Desc", "%FILE% gesperrt");
    localizer->set("orlo.CURIFormatError.Desc", "%URI% kaputt");
    localizer->set("orlo.CURITypeNotSupportedError.Desc", "%URI% fremd");

    const CURI uri("web:/a");
    // For this web URI, %FILE% receives the text of the URI itself.
    EXPECT_EQ(CFileNotFoundError(uri).getDescription(), "web:/a fehlt");
    EXPECT_EQ(CFileAccessDeniedError(uri).getDescription(), "web:/a gesperrt");
    EXPECT_EQ(CURIFormatError(&uri).getDescription(), "web:/a kaputt");
    EXPECT_EQ(CURITypeNotSupportedError(&uri).getDescription(), "web:/a fremd");
    // A failed EXPECT does not end the test, so the translations are removed in that case too.
    localizer->clear();
}

} // namespace
} // namespace orlo
