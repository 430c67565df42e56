/*
 * Keeps settings in a tree of variant maps, where a nested map is a key, and converts that tree
 * from and to JSON. Setters change the map in memory alone; flush writes it to the file, and
 * reload replaces it with what the file holds. A store opened for a key works on the nested map
 * and has no file, so its own flush writes nothing. The text last known to match the file is
 * remembered, which spares a flush without changes the writing.
 */
#include "data/stores/CJsonValueStore.h"

#include "core/errors/CFileAccessDeniedError.h"
#include "core/errors/CFileNotFoundError.h"
#include "core/errors/CMethodNotImplementedError.h"
#include "core/object/Cast.h"
#include "core/text/StringConversions.h"
#include "data/json/CJsonParser.h"
#include "data/json/CJsonPrinter.h"
#include "data/stores/StoreCopy.h"
#include "data/stores/StoreSupport.h"
#include "data/streams/IReplacementStream.h"
#include "data/text/CTextFileReader.h"
#include "data/variants/ScalarVariants.h"

#include <utility>
#include <vector>

namespace orlo {
namespace {

/// An empty text and an array hold no settings.
P<CVariantMap> asSettings(const P<IVariant>& document)
{
    const P<CVariantMap> map = cast<CVariantMap>(document);
    return map ? map : newObject<CVariantMap>();
}

// Only a missing file counts as no document. Other errors, such as a text that cannot be parsed,
// reach the caller.
P<IVariant> parseIfPresent(const IURI& file)
{
    try {
        return newObject<CJsonParser>()->parse(file);
    } catch (const CFileNotFoundError&) {
        return {};
    }
}

// The one form for files. flush compares such texts, so reload must build the remembered one here
// too.
String fileTextOf(const CVariantMap& map)
{
    return toUTF8String(CJsonValueStore::toJsonText(map, JsonLayout::pretty));
}

void writeText(const String& text, IOutStream& target)
{
    target.write(text->getData(), text->getByteLength());
    target.flush();
}

// Walks the tree depth first, and a nested map becomes a key of the copy. Kinds without a branch,
// such as arrays and nulls, are left out.
void copyMembers(const CVariantMap& map, StoreCopy& copy)
{
    for (const auto& [name, value] : map.getEntries()) {
        if (const auto* integer = cast<CVariantInt64>(value))
            copy.addValue(name, integer->getValue());
        else if (const auto* natural = cast<CVariantUInt64>(value))
            copy.addValue(name, static_cast<std::int64_t>(natural->getValue()));
        else if (const auto* text = cast<CVariantString>(value))
            copy.addValue(name, text->getValue());
        else if (const auto* number = cast<CVariantDouble>(value))
            copy.addValue(name, number->getValue());
        else if (const auto* truth = cast<CVariantBoolean>(value))
            copy.addValue(name, truth->getValue());
        else if (const auto* key = cast<CVariantMap>(value))
            copyMembers(*key, copy.addKey(name));
    }
}

template <class Filter>
P<IConstEnum> namesOf(const CVariantMap& map, Filter accept)
{
    std::vector<String> names;
    for (const auto& [name, value] : map.getEntries()) {
        if (accept(*value))
            names.push_back(name);
    }
    return enumerateNames(names);
}

} // namespace

// Starts with an empty map, because reload returns early without read access and the store needs a
// map even then. The file must be set first, since reload does nothing without one.
CJsonValueStore::CJsonValueStore(const IURI& uri, ValueStoreMode mode)
    : CJsonValueStore(newObject<CVariantMap>(), mode)
{
    m_file = uri.clone();
    reload();
}

// Makes a store without a file. The level is the depth of the map in its tree, which limits how
// deep keys can be nested.
CJsonValueStore::CJsonValueStore(P<CVariantMap> map, ValueStoreMode mode, int level)
    : m_mode(mode)
    , m_map(std::move(map))
    , m_level(level)
{
}

String CJsonValueStore::toJsonText(const CVariantMap& map, JsonLayout layout)
{
    return newObject<CJsonPrinter>(layout)->printValue(&map);
}

// Replaces the content and detaches the store from its file, so that a later flush leaves that
// file alone. The text is parsed before any member changes, so a parse error leaves the store as
// it was.
void CJsonValueStore::load(IInStream& source)
{
    const String text = newObject<CTextFileReader>(&source, DefaultEncoding::utf8OrCodePage)->getText();
    m_map = asSettings(newObject<CJsonParser>()->parse(text));
    m_file.reset();
    m_level = 1;
    m_saved.reset();
}

// Writes the current content whatever was saved before, and leaves the remembered text alone, as
// that concerns the store's own file.
void CJsonValueStore::store(IOutStream& target) const
{
    writeText(fileTextOf(*m_map), target);
}

void CJsonValueStore::setString(const String& name, const String& value)
{
    require(ValueStoreMode::write);
    m_map->setString(name, value);
}

void CJsonValueStore::setInt32(const String& name, int value)
{
    // The wider setter checks the access.
    setInt64(name, value);
}

void CJsonValueStore::setInt64(const String& name, std::int64_t value)
{
    require(ValueStoreMode::write);
    m_map->setInt64(name, value);
}

void CJsonValueStore::setBool(const String& name, bool value)
{
    require(ValueStoreMode::write);
    m_map->setBool(name, value);
}

void CJsonValueStore::setDouble(const String& name, double value)
{
    require(ValueStoreMode::write);
    // JSON has no spelling for infinity or NaN, and the printer would turn them into null.
    checkFinite(value, "CJsonValueStore::setDouble");
    m_map->setDouble(name, value);
}

void CJsonValueStore::setBinary(const String& name, const IMemoryBlock& value)
{
    setBinary(name, value.getData(), value.getSize());
}

void CJsonValueStore::setBinary(const String&, const void*, int)
{
    require(ValueStoreMode::write);
    throw CException("Not implemented");
}

String CJsonValueStore::getString(const String& name, const String& defaultValue, bool*) const
{
    return m_map->getString(name, defaultValue);
}

int CJsonValueStore::getInt32(const String& name, int defaultValue, bool*) const
{
    const std::int64_t value = getInt64(name, defaultValue);
    // A stored 3000000000 does not fit an int and yields the default rather than a truncated
    // number.
    return std::in_range<int>(value) ? static_cast<int>(value) : defaultValue;
}

std::int64_t CJsonValueStore::getInt64(const String& name, std::int64_t defaultValue, bool*) const
{
    require(ValueStoreMode::read);
    return m_map->getInt64(name, defaultValue);
}

bool CJsonValueStore::getBool(const String& name, bool defaultValue, bool*) const
{
    require(ValueStoreMode::read);
    // A text is true only when it is exactly "true". Any other text is false, and the default is
    // not used.
    if (const auto* text = cast<CVariantString>(m_map->get(name)))
        return text->getValue() == "true";
    return m_map->getBool(name, defaultValue);
}

double CJsonValueStore::getDouble(const String& name, double defaultValue, bool*) const
{
    require(ValueStoreMode::read);
    // A whole double is written without a point, and so is read back as an integer.
    if (const auto* integer = cast<CVariantInt64>(m_map->get(name)))
        return static_cast<double>(integer->getValue());
    return m_map->getDouble(name, defaultValue);
}

P<IMemoryBlock> CJsonValueStore::loadBinary(const String&, IMemoryBlock*, bool*) const
{
    require(ValueStoreMode::read);
    throw CMethodNotImplementedError("CJsonValueStore::loadBinary", this);
}

// Opens an existing key, or makes a missing one when both `mode` and this store allow writing. An
// existing key needs read access in `mode`, even if the caller only means to write.
P<IValueStore> CJsonValueStore::openKey(const String& name, ValueStoreMode mode)
{
    P<CVariantMap> key = m_map->getMap(name, nullptr);
    if (key && !includes(mode, ValueStoreMode::read))
        deny(ValueStoreMode::read);
    if (!key) {
        // Asking for a missing key without write access is no error and yields null.
        if (!includes(mode, ValueStoreMode::write))
            return {};
        require(ValueStoreMode::write);
        // The depth is checked before the map is touched, so a refused key leaves no empty map
        // behind.
        checkRoomForKey(m_level, "CJsonValueStore::openKey");
        key = newObject<CVariantMap>();
        m_map->set(name, key);
    }
    // The new store follows the requested mode, not that of this store, and lies one level deeper.
    return newObject<CJsonValueStore>(key, mode, m_level + 1);
}

bool CJsonValueStore::hasValue(const String& name) const
{
    return m_map->has(name);
}

bool CJsonValueStore::hasKey(const String& name) const
{
    return m_map->getMap(name, nullptr) != nullptr;
}

P<IConstEnum> CJsonValueStore::getValueNames() const
{
    // Keys are members of the map like other values, so their names are listed too.
    return namesOf(*m_map, [](const IVariant&) { return true; });
}

P<IConstEnum> CJsonValueStore::getKeyNames() const
{
    return namesOf(*m_map, [](const IVariant& value) { return cast<CVariantMap>(&value) != nullptr; });
}

void CJsonValueStore::deleteValue(const String& name)
{
    require(ValueStoreMode::write);
    m_map->remove(name);
}

void CJsonValueStore::deleteKey(const String& name)
{
    // A key is stored as a member, so removing that member removes the whole subtree.
    deleteValue(name);
}

void CJsonValueStore::flush()
{
    require(ValueStoreMode::write);
    // Opened keys, and stores filled by load, have no file.
    if (!m_file)
        return;
    const String text = fileTextOf(*m_map);
    // Equal text is not enough: a file that has been deleted since is written again.
    if (m_saved && *m_saved == text && isFileThere(*m_file))
        return;
    const P<IReplacementStream> target = openReplacement(*m_file, true);
    writeText(text, *target);
    target->commit();
    // Remembered only after the commit, so when writing fails the next flush tries again.
    m_saved = text;
}

void CJsonValueStore::reload()
{
    if (!m_file || !includes(m_mode, ValueStoreMode::read))
        return;
    // A file that is no JSON lacks what the store holds, and so do a missing file and one whose JSON holds no object:
    // a flush writes them.
    m_saved.reset();
    // When parsing throws, the map keeps its content, but the remembered text is already gone, so
    // the next flush writes.
    const P<IVariant> document = parseIfPresent(*m_file);
    m_map = asSettings(document);
    // The map is printed anew instead of keeping the file's own text. A file with other white
    // space thus counts as unchanged, and a flush without changes leaves its layout alone.
    if (cast<CVariantMap>(document))
        m_saved = fileTextOf(*m_map);
}

void CJsonValueStore::assignTo(IValueStore& target) const
{
    // The whole tree is gathered before the target is written, so the map is not being walked
    // while the target changes.
    StoreCopy copy;
    copyMembers(*m_map, copy);
    copy.writeTo(target, *this, "CJsonValueStore::assignTo");
}

// Makes the checks of the setters without storing anything, and names the setter in the error for
// a double that is not finite.
void CJsonValueStore::checkValue(const String&, const StoredValue& value, int) const
{
    require(ValueStoreMode::write);
    if (const auto* number = std::get_if<double>(&value))
        checkFinite(*number, "CJsonValueStore::setDouble");
    else if (std::holds_alternative<P<IMemoryBlock>>(value))
        throw CException("Not implemented");
}

void CJsonValueStore::checkKey(const String&, int depth) const
{
    require(ValueStoreMode::write);
    // The depth counts from this store: at level 2, a depth of 1 is checked as level 3, just as
    // openKey would check it from a store of that level.
    checkRoomForKey(m_level + depth, "CJsonValueStore::openKey");
}

void CJsonValueStore::takeWhole(const std::function<void()>& write)
{
    // Nothing reaches the file before a flush.
    write();
}

void CJsonValueStore::require(ValueStoreMode access) const
{
    if (!includes(m_mode, access))
        deny(access);
}

// Always throws. The error is given the file, which is null for a store without one.
void CJsonValueStore::deny(ValueStoreMode access) const
{
    throw CFileAccessDeniedError(access == ValueStoreMode::read ? "No read access" : "No write access", m_file.get());
}

} // namespace orlo
