#include "windows/registry/CRegistryValueStore.h"

#include "core/containers/Enumeration.h"
#include "core/containers/RangeCheck.h"
#include "core/errors/CInvalidArgError.h"
#include "core/errors/CMethodNotImplementedError.h"
#include "core/memory/CMemoryBlock.h"
#include "core/object/Cast.h"
#include "core/text/FormatText.h"
#include "data/stores/StoreCopy.h"
#include "data/stores/StoreSupport.h"
#include "windows/registry/RegistryKeyPath.h"
#include "windows/support/WideText.h"
#include "windows/support/Win32Error.h"
#include "windows/support/WindowsVersion.h"

#include <cstdlib>
#include <cstring>

#include <shlwapi.h>

namespace orlo::win32 {
namespace {

/// What assignTo copies for a number that has the wrong size.
constexpr int kUnreadableNumber = -1;

void check(LSTATUS status)
{
    if (status != ERROR_SUCCESS)
        throwWin32Error(status);
}

LSTATUS probeValue(const RegistryKey& key, const String& name)
{
    if (!reachesWindowsWhole(name))
        return ERROR_FILE_NOT_FOUND;
    return RegQueryValueExW(key.get(), WideText(name).get(), nullptr, nullptr, nullptr, nullptr);
}

P<IMemoryBlock> toBlock(const RegistryValue& value)
{
    return newObject<CMemoryBlock>(static_cast<int>(value.data.size()), value.data.data());
}

/// A name that would not reach Windows whole would write to another value or key; one that is only read or deleted
/// is not found.
void requireWholeName(const String& name, const wchar_t* operation, const IBase* store)
{
    if (!reachesWindowsWhole(name))
        throw CInvalidArgError(L"Windows cannot take the name whole", operation, store);
}

/// Windows takes a path without any name in it for the key from which it starts.
bool namesASubKey(std::wstring_view path)
{
    return path.find_first_not_of(L'\\') != path.npos;
}

} // namespace

CRegistryValueStore::CRegistryValueStore(HKEY root, const String& subKey, ValueStoreMode mode, RegistryView view)
    : m_mode(mode)
{
    const REGSAM access =
        (includes(mode, ValueStoreMode::read) ? KEY_READ : 0) | (view == RegistryView::bits64 ? KEY_WOW64_64KEY : 0);
    m_key = includes(mode, ValueStoreMode::write) ? createKey(root, subKey, access | KEY_WRITE)
                                                  : RegistryKey(root, subKey, access);
}

void CRegistryValueStore::load(IInStream&)
{
    throw CMethodNotImplementedError("CRegistryValueStore::load", this);
}

void CRegistryValueStore::store(IOutStream&) const
{
    throw CMethodNotImplementedError("CRegistryValueStore::store", this);
}

void CRegistryValueStore::setString(const String& name, const String& value)
{
    checkValue(name, value, 0);
    const WideText text(value);
    writeValue(name, REG_SZ, text.get(), (text.view().size() + 1) * sizeof(wchar_t));
}

void CRegistryValueStore::setInt32(const String& name, int value)
{
    writeValue(name, REG_DWORD, &value, sizeof value);
}

void CRegistryValueStore::setInt64(const String& name, std::int64_t value)
{
    writeValue(name, REG_QWORD, &value, sizeof value);
}

void CRegistryValueStore::setBool(const String& name, bool value)
{
    setInt32(name, value ? 1 : 0);
}

void CRegistryValueStore::setDouble(const String& name, double value)
{
    writeValue(name, REG_BINARY, &value, sizeof value);
}

void CRegistryValueStore::setBinary(const String& name, const IMemoryBlock& value)
{
    setBinary(name, value.getData(), value.getSize());
}

void CRegistryValueStore::setBinary(const String& name, const void* data, int count)
{
    checkNotNegative(count, "CRegistryValueStore::setBinary");
    writeValue(name, REG_BINARY, data, static_cast<std::size_t>(count));
}

String CRegistryValueStore::getString(const String& name, const String& defaultValue, bool* found) const
{
    const String text = m_key.readString(name);
    return reportFound(text->isNull() ? std::nullopt : std::optional(text), found).value_or(defaultValue);
}

int CRegistryValueStore::getInt32(const String& name, int defaultValue, bool* found) const
{
    return reportFound(readFixedValue<int>(name, REG_DWORD), found).value_or(defaultValue);
}

std::int64_t CRegistryValueStore::getInt64(const String& name, std::int64_t defaultValue, bool* found) const
{
    return reportFound(readFixedValue<std::int64_t>(name, REG_QWORD), found).value_or(defaultValue);
}

bool CRegistryValueStore::getBool(const String& name, bool defaultValue, bool* found) const
{
    return getInt32(name, defaultValue ? 1 : 0, found) != 0;
}

double CRegistryValueStore::getDouble(const String& name, double defaultValue, bool* found) const
{
    return reportFound(readFixedValue<double>(name, REG_BINARY), found).value_or(defaultValue);
}

P<IMemoryBlock> CRegistryValueStore::loadBinary(const String& name, IMemoryBlock* defaultValue, bool* found) const
{
    return reportFound(readValueBlock(name), found).value_or(defaultValue);
}

P<IValueStore> CRegistryValueStore::openKey(const String& name, ValueStoreMode mode)
{
    if (!m_key)
        return {};
    const auto child = newObject<CRegistryValueStore>(m_key.get(), name, mode);
    return child->m_key ? child : nullptr;
}

bool CRegistryValueStore::hasValue(const String& name) const
{
    return m_key && probeValue(m_key, name) == ERROR_SUCCESS;
}

bool CRegistryValueStore::hasKey(const String& name) const
{
    RegistryKeyHandle key;
    return m_key && reachesWindowsWhole(name)
        && RegOpenKeyExW(m_key.get(), WideText(name).get(), 0, KEY_QUERY_VALUE, key.put()) == ERROR_SUCCESS;
}

P<IConstEnum> CRegistryValueStore::getValueNames() const
{
    requireListable();
    return enumerateNames(m_key.getValueNames());
}

P<IConstEnum> CRegistryValueStore::getKeyNames() const
{
    requireListable();
    return enumerateNames(m_key.getSubKeyNames());
}

void CRegistryValueStore::deleteValue(const String& name)
{
    check(m_key && reachesWindowsWhole(name) ? RegDeleteValueW(m_key.get(), WideText(name).get())
                                             : ERROR_FILE_NOT_FOUND);
}

void CRegistryValueStore::deleteKey(const String& name)
{
    const WideText path(name);
    if (!m_key || !reachesWindowsWhole(name) || !namesASubKey(path.get()))
        throwWin32Error(ERROR_FILE_NOT_FOUND);
    // Deleting opens the sub-key anew, so the rights of our own handle would not stop it.
    requireWritable();
    check(isWindowsNT() ? SHDeleteKeyW(m_key.get(), path.get()) : RegDeleteKeyW(m_key.get(), path.get()));
}

void CRegistryValueStore::assignTo(IValueStore& target) const
{
    // Each copy would land in the tree that is being walked, and be copied again until the stack gave out.
    const auto* other = cast<CRegistryValueStore>(&target);
    const String targetPath = other && other->m_key ? getRegistryKeyPath(other->m_key.get()) : String();
    if (m_key) {
        const String source = getRegistryKeyPath(m_key.get());
        if (!source->isNull() && !targetPath->isNull() && isRegistryPathWithin(targetPath, source))
            throw CInvalidArgError("the target lies within the source", "CRegistryValueStore::assignTo", this);
    }
    StoreCopy copy;
    std::vector<String> copying;
    copyInto(copy, copying, targetPath);
    copy.writeTo(target, *this, "CRegistryValueStore::assignTo");
}

void CRegistryValueStore::checkValue(const String& name, const StoredValue& value, int) const
{
    requireWritable();
    requireWholeName(name, L"CRegistryValueStore::writeValue", this);
    // A value keeps the zeros in it, but what UTF-16 cannot hold would be lost.
    if (const auto* text = std::get_if<String>(&value); text && !isWholeInUTF16(*text))
        throw CInvalidArgError(L"Windows cannot take the value whole", L"CRegistryValueStore::setString", this);
}

void CRegistryValueStore::checkKey(const String& name, int) const
{
    requireWritable();
    requireWholeName(name, L"CRegistryValueStore::createKey", this);
}

void CRegistryValueStore::takeWhole(const std::function<void()>& write)
{
    // The registry takes each value by itself; the checks before the copy leave it nothing to refuse.
    write();
}

void CRegistryValueStore::requireWritable() const
{
    // A key below opens anew with the rights that it is asked for, so a copy would write there.
    if (!includes(m_mode, ValueStoreMode::write))
        throwWin32Error(ERROR_ACCESS_DENIED);
}

void CRegistryValueStore::copyInto(StoreCopy& copy, std::vector<String>& copying, const String& targetPath) const
{
    for (const String& name : stringsOf(getValueNames()))
        copyValue(copy, name);

    copying.push_back(getRegistryKeyPath(m_key.get()));
    for (const String& name : stringsOf(getKeyNames())) {
        const auto child = newObject<CRegistryValueStore>(m_key.get(), name, ValueStoreMode::read);
        // A link may lead back into the keys that are being copied, or to the copy, which would then never end.
        if (child->m_key && !isRegistryLoop(getRegistryKeyPath(child->m_key.get()), copying, targetPath))
            child->copyInto(copy.addKey(name), copying, targetPath);
    }
    copying.pop_back();
}

RegistryKey CRegistryValueStore::createKey(HKEY root, const String& subKey, REGSAM access)
{
    requireWholeName(subKey, L"CRegistryValueStore::createKey", nullptr);
    RegistryKeyHandle key;
    const auto create = [&] {
        return RegCreateKeyExW(root, WideText(subKey).get(), 0, nullptr, 0, access, nullptr, key.put(), nullptr);
    };

    LSTATUS status = create();
    // Not every version of Windows creates the parents by itself.
    if (const int parentEnd = subKey->findLast(U'\\').index; status == ERROR_FILE_NOT_FOUND && parentEnd >= 0) {
        createKey(root, subKey.substring(0, parentEnd), access);
        status = create();
    }
    check(status);
    return RegistryKey(std::move(key));
}

void CRegistryValueStore::writeValue(const String& name, DWORD type, const void* data, std::size_t size)
{
    requireWholeName(name, L"CRegistryValueStore::writeValue", this);
    if (!m_key)
        throwWin32Error(ERROR_ACCESS_DENIED);
    check(RegSetValueExW(m_key.get(), WideText(name).get(), 0, type, static_cast<const BYTE*>(data), size));
}

template <class Number>
std::optional<Number> CRegistryValueStore::readFixedValue(const String& name, DWORD type) const
{
    const auto value = m_key.read(name);
    if (value && value->data.size() > sizeof(Number))
        throwWin32Error(ERROR_MORE_DATA);
    if (!value || value->type != type || value->data.size() != sizeof(Number))
        return std::nullopt;

    Number number;
    std::memcpy(&number, value->data.data(), sizeof number);
    return number;
}

std::optional<P<IMemoryBlock>> CRegistryValueStore::readValueBlock(const String& name) const
{
    const auto value = m_key.read(name);
    if (!value || value->type != REG_BINARY)
        return std::nullopt;
    return toBlock(*value);
}

// A key that may not be read must not pass for an empty one.
void CRegistryValueStore::requireListable() const
{
    if (m_key) {
        check(RegQueryInfoKeyW(m_key.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr));
    }
}

void CRegistryValueStore::copyValue(StoreCopy& copy, const String& name) const
{
    if (const LSTATUS status = probeValue(m_key, name); status != ERROR_SUCCESS)
        throw CException(formatText("CRegistryValueStore::assignTo failed with '%d'", status));

    const RegistryValue value = m_key.read(name).value_or(RegistryValue());
    switch (value.type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
        return copy.addValue(name, value.toText());
    case REG_BINARY:
        return copy.addValue(name, toBlock(value));
    case REG_DWORD:
        return copy.addValue(name, getInt32(name, kUnreadableNumber));
    case REG_DWORD_BIG_ENDIAN: {
        const int stored = readFixedValue<int>(name, REG_DWORD_BIG_ENDIAN).value_or(kUnreadableNumber);
        return copy.addValue(name, static_cast<int>(_byteswap_ulong(static_cast<unsigned long>(stored))));
    }
    case REG_QWORD:
        return copy.addValue(name, getInt64(name, kUnreadableNumber));
    default:
        break;
    }
}

} // namespace orlo::win32
