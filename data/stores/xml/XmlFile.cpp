/*
 * Keeps a settings document in memory and in step with its file. Reading decodes the file to
 * UTF-8, checks its nesting, parses it and hands the result to adopt, which also builds the root
 * key. Changes reach the file when commit or saveOnceAfter leads to flush, which prints the root
 * element and replaces the file. The flag m_unsaved carries the need to write from one call to the
 * next, also past a failed read or write.
 */
#include "data/stores/xml/XmlFile.h"

#include "core/errors/CFileNotFoundError.h"
#include "core/errors/CParseError.h"
#include "core/runtime/Localize.h"
#include "core/text/NumberText.h"
#include "core/text/UTF8Bytes.h"
#include "data/stores/StoreSupport.h"
#include "data/stores/xml/XmlKey.h"
#include "data/stores/xml/XmlNesting.h"
#include "data/streams/IReplacementStream.h"
#include "data/streams/IStreamManager.h"
#include "data/text/CTextFileReader.h"

#include <utility>

#include <tinyxml.h>

namespace orlo {
namespace {

constexpr char kUTF8Mark[] = "\xEF\xBB\xBF";

P<IInStream> openIfPresent(const IURI& uri)
{
    try {
        return openInStream(uri, StreamShareMode::read);
    } catch (const CFileNotFoundError&) {
        return {};
    }
}

/// Line 0 is an unknown one.
[[noreturn]] void throwParseError(const IURI* file, int line)
{
    // The line is filled in before the file name, so a name that itself contains "%LINE%" stays as
    // it is.
    throw CParseError(localize("orlo.gui.CGUIBuilder.XMLParseError", "XML Parse Error in file '%FILE%', line %LINE%.")
                          .replaceAll("%LINE%", line == 0 ? String("?") : int32ToString(line))
                          .replaceAll("%FILE%", file ? file->getFileName() : String("?")));
}

std::unique_ptr<TiXmlDocument> parse(IInStream& source)
{
    const P<IURI> file = source.getURI();
    // TinyXML must see well-formed UTF-8 only: a stray lead byte makes it skip a closing quote, or the terminator.
    const std::string text =
        toUTF8Bytes(newObject<CTextFileReader>(&source, DefaultEncoding::utf8OrCodePage)->getText());
    source.close();

    // The setting is global to TinyXML, so it holds for documents parsed elsewhere as well.
    TiXmlBase::SetCondenseWhiteSpace(true);
    if (const std::optional<int> line = findLineNestedTooDeeply(text))
        throwParseError(file.get(), *line);

    auto document = std::make_unique<TiXmlDocument>();
    document->Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document->Error())
        throwParseError(file.get(), document->ErrorRow());
    return document;
}

// Prints the root element alone, so a declaration or comment outside it is not written back.
std::string print(const TiXmlElement& root)
{
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    printer.SetLineBreak("\n");
    root.Accept(&printer);
    return kUTF8Mark + printer.Str();
}

} // namespace

XmlFile::XmlFile(const IURI& uri)
    : m_uri(uri.clone())
{
    adopt(std::make_unique<TiXmlDocument>());
}

XmlFile::~XmlFile() = default;

void XmlFile::read()
{
    if (m_uri->isEmpty())
        return;
    // A file that is gone, or that is no XML, lacks what the document holds.
    m_unsaved = m_unsaved || holdsAnything();
    if (const P<IInStream> source = openIfPresent(*m_uri)) {
        adopt(parse(*source));
        m_unsaved = false;
    }
}

void XmlFile::commit()
{
    m_unsaved = true;
    if (!m_isDeferring)
        flush();
}

void XmlFile::saveOnceAfter(const std::function<void()>& change)
{
    // Within another such change, the outer one saves.
    const bool isOutermost = !std::exchange(m_isDeferring, true);
    try {
        change();
    } catch (...) {
        // An inner change leaves deferring on for the outer one. Commits made before the throw
        // stay marked in m_unsaved.
        m_isDeferring = !isOutermost;
        throw;
    }
    m_isDeferring = !isOutermost;
    if (isOutermost)
        flush();
}

void XmlFile::flush()
{
    // A file that has gone lacks what the document holds.
    if (m_uri->isEmpty() || (!m_unsaved && (!holdsAnything() || isFileThere(*m_uri))))
        return;
    const std::string text = print(*m_document->RootElement());
    const P<IReplacementStream> target = openReplacement(*m_uri, true);
    target->write(text.data(), static_cast<int>(text.size()));
    target->commit();
    // A write that throws skips this, so a pending change stays pending for the next flush.
    m_unsaved = false;
}

void XmlFile::adopt(std::unique_ptr<TiXmlDocument> document)
{
    if (!document->RootElement())
        document->InsertEndChild(TiXmlElement("valuestore"));
    // The file lets go of the old keys first, while the elements they refer to still exist. Moving
    // the pointer afterwards leaves the new root element where it is, so the new key's reference
    // stays valid.
    m_root = std::make_shared<XmlKey>(*document->RootElement());
    m_document = std::move(document);
}

bool XmlFile::holdsAnything() const
{
    const TiXmlElement& root = *m_document->RootElement();
    return root.FirstAttribute() || root.FirstChildElement();
}

} // namespace orlo
