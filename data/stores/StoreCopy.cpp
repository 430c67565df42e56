#include "data/stores/StoreCopy.h"

#include "core/errors/CInvalidArgError.h"
#include "core/object/Cast.h"
#include "data/stores/ICopyTarget.h"
#include "data/stores/IValueStore.h"

namespace orlo {
namespace {

/// The setter of each kind of value.
struct Setter {
    IValueStore& target;
    const String& name;

    void operator()(const String& value) const { target.setString(name, value); }
    void operator()(int value) const { target.setInt32(name, value); }
    void operator()(std::int64_t value) const { target.setInt64(name, value); }
    void operator()(bool value) const { target.setBool(name, value); }
    void operator()(double value) const { target.setDouble(name, value); }
    void operator()(const P<IMemoryBlock>& value) const { target.setBinary(name, *value); }
};

/// Opens the key of `target` into which a key is copied. Throws CError when the target gives none.
P<IValueStore> openTargetKey(IValueStore& target, const String& name)
{
    P<IValueStore> key = target.openKey(name, ValueStoreMode::readWrite);
    if (!key)
        throw CError("The target store refused the key '" + name + "'.");
    return key;
}

/// The entry's name below the key where the copy began, with "/" after each key on the way.
String pathOf(const String& keys, const String& name)
{
    return keys->isNull() ? name : keys + "/" + name;
}

} // namespace

void StoreCopy::addValue(const String& name, StoredValue value)
{
    m_entries.push_back({name, std::move(value), nullptr});
}

StoreCopy& StoreCopy::addKey(const String& name)
{
    return *m_entries.emplace_back(Entry{name, {}, std::make_unique<StoreCopy>()}).key;
}

void StoreCopy::writeTo(IValueStore& target, const IBase& source, const char* method) const
{
    auto* const copyTarget = cast<ICopyTarget>(&target);
    if (!copyTarget) {
        write(target);
        return;
    }
    if (const String refusal = findRefusal(*copyTarget, 0, null); !refusal->isNull())
        throw CInvalidArgError(refusal, method, &source);
    copyTarget->takeWhole([&] { write(target); });
}

String StoreCopy::findRefusal(const ICopyTarget& target, int depth, const String& path) const
{
    for (const Entry& entry : m_entries) {
        const String entryPath = pathOf(path, entry.name);
        try {
            if (entry.key)
                target.checkKey(entry.name, depth);
            else
                target.checkValue(entry.name, entry.value, depth);
        } catch (const CException& error) {
            const char* const kind = entry.key ? "the key '" : "the value '";
            return "the target cannot take " + (kind + entryPath) + "': " + error.getDescription();
        }
        if (entry.key) {
            if (const String refusal = entry.key->findRefusal(target, depth + 1, entryPath); !refusal->isNull())
                return refusal;
        }
    }
    return null;
}

void StoreCopy::write(IValueStore& target) const
{
    for (const Entry& entry : m_entries) {
        if (entry.key)
            entry.key->write(*openTargetKey(target, entry.name));
        else
            std::visit(Setter{target, entry.name}, entry.value);
    }
}

} // namespace orlo
