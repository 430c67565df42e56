/*
 * Keeps the map's entries in one array in strictly ascending key order, with no key twice, which
 * the binary search in placeOf relies on. The constructor restores that order for entries given at
 * once by sorting and then merging, and set keeps it by appending or inserting at the place found.
 * Readers go through find, and the typed getters add a cast to the kind they want. Order and
 * equality of keys both come from compareVariantTexts, so sorting, merging and searching agree.
 */
#include "data/variants/CVariantMap.h"

#include "core/errors/CInvalidArgError.h"
#include "core/object/Cast.h"
#include "core/text/UTF8Bytes.h"
#include "data/variants/ScalarVariants.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace orlo {
namespace {

/// Below this many entries, sorting by insertion needs no buffer and is the quickest.
constexpr std::ptrdiff_t kLongestInsertionSort = 16;

bool isBefore(const CVariantMap::Entry& one, const CVariantMap::Entry& other)
{
    return compareVariantTexts(*one.first, *other.first) < 0;
}

/// Keeps equal keys in the order in which they came.
void sortStably(CVariantMap::Entries& entries)
{
    // Needs at least one entry, since begin() + 1 is taken at once; the constructor calls only
    // after finding two neighbours out of order.
    if (std::ssize(entries) <= kLongestInsertionSort) {
        for (auto next = entries.begin() + 1; next != entries.end(); ++next) {
            CVariantMap::Entry entry = std::move(*next);
            auto place = next;
            // The comparison is strict, so an entry stops behind an equal key and does not pass
            // it. The slot at place has been moved from, but only place[-1] is read, which still
            // holds its key.
            for (; place != entries.begin() && isBefore(entry, place[-1]); --place)
                *place = std::move(place[-1]);
            *place = std::move(entry);
        }
        return;
    }

    // Sorting what the comparison reads of each key spares it asking each key again, and moving keys to and fro.
    struct Place {
        VariantTextView key;
        std::size_t at;
    };
    std::vector<Place> places;
    places.reserve(entries.size());
    for (std::size_t at = 0; at < entries.size(); ++at)
        places.push_back({VariantTextView(*entries[at].first), at});
    // The views point to key strings that entries still owns here. Entries are moved only once the
    // sorting is done, when no key is compared any more.
    std::ranges::stable_sort(
        places, [](const Place& one, const Place& other) { return compareVariantTexts(one.key, other.key) < 0; });
    CVariantMap::Entries sorted;
    sorted.reserve(entries.size());
    for (const Place& place : places)
        sorted.push_back(std::move(entries[place.at]));
    entries = std::move(sorted);
}

/// Of each run of equal keys, the first key stays with the last value.
void mergeEqualKeys(CVariantMap::Entries& entries)
{
    // Equal keys must already be neighbours, with the later one behind, so this follows a stable
    // sort. For (a,1) (a,2) (b,3), kept starts at the first a, takes the value 2, then b moves
    // into the second slot and the third is erased.
    const auto isSame = [](const CVariantMap::Entry& one, const CVariantMap::Entry& other) {
        return compareVariantTexts(*one.first, *other.first) == 0;
    };
    auto kept = std::adjacent_find(entries.begin(), entries.end(), isSame);
    if (kept == entries.end())
        return;
    // The first step always meets an equal key, so kept stays at least one slot behind next from
    // then on and no entry is moved onto itself.
    for (auto next = kept + 1; next != entries.end(); ++next) {
        if (isSame(*kept, *next))
            kept->second = std::move(next->second);
        else
            *++kept = std::move(*next);
    }
    entries.erase(kept + 1, entries.end());
}

/// Where the key is, or would be.
template <class Entries>
auto placeOf(Entries& entries, const String& key)
{
    // Gives the first entry whose key is not less than the one sought, which may be another key or
    // the end. Callers have to compare before they treat it as a match.
    return std::ranges::lower_bound(entries, key, VariantTextOrder(), &CVariantMap::Entry::first);
}

template <class Kind, class T>
T valueOr(const P<IVariant>& variant, const T& defaultValue)
{
    // The match is by class, not by value: a CVariantInt32 under the key does not satisfy
    // getInt64, which then gives its default.
    const Kind* const scalar = cast<Kind>(variant);
    return scalar ? scalar->getValue() : defaultValue;
}

} // namespace

CVariantMap::CVariantMap(const CVariantMap& other)
    : CObject()
    , m_entries(other.m_entries)
{
    // Copying the entries has only shared the values; each is now replaced by its clone, which for
    // a nested map comes back to this constructor. The keys stay as they are, so the order holds
    // without sorting.
    for (auto& [key, value] : m_entries)
        value = value->clone();
}

CVariantMap::CVariantMap(Entries entries)
    : m_entries(std::move(entries))
{
    if (std::ranges::any_of(m_entries, [](const Entry& entry) { return !entry.second; }))
        throw CInvalidArgError("entries", "CVariantMap::CVariantMap");
    // Keys most often come in order and each once, as they do from a file of our own.
    const auto isOutOfOrder = [](const Entry& one, const Entry& other) { return !isBefore(one, other); };
    if (std::ranges::adjacent_find(m_entries, isOutOfOrder) == m_entries.end())
        return;
    sortStably(m_entries);
    mergeEqualKeys(m_entries);
}

CVariantMap::Entries::const_iterator CVariantMap::find(const String& key) const
{
    const auto place = placeOf(m_entries, key);
    // With the keys a and c, a search for b lands on c, and this comparison turns it into the end.
    return place != m_entries.end() && compareVariantTexts(*place->first, *key) == 0 ? place : m_entries.end();
}

void CVariantMap::set(const String& key, P<IVariant> value)
{
    if (!value)
        throw CInvalidArgError("value", "CVariantMap::set", this);
    // Keys that arrive in order, as they do from a file of our own, spare the search.
    if (m_entries.empty() || compareVariantTexts(*m_entries.back().first, *key) < 0) {
        m_entries.emplace_back(key, std::move(value));
        return;
    }
    const auto place = placeOf(m_entries, key);
    if (place != m_entries.end() && compareVariantTexts(*place->first, *key) == 0)
        place->second = std::move(value);
    else
        m_entries.emplace(place, key, std::move(value));
}

P<IVariant> CVariantMap::get(const String& key) const
{
    const auto entry = find(key);
    return entry != m_entries.end() ? entry->second : nullptr;
}

bool CVariantMap::has(const String& key) const
{
    return find(key) != m_entries.end();
}

void CVariantMap::remove(const String& key)
{
    const auto entry = find(key);
    if (entry != m_entries.end())
        m_entries.erase(entry);
}

P<IArray> CVariantMap::getKeys() const
{
    P<IArray> keys = createArray();
    for (const auto& [key, value] : m_entries)
        keys->add(key.get());
    return keys;
}

bool CVariantMap::getBool(const String& key, bool defaultValue) const
{
    return valueOr<CVariantBoolean>(get(key), defaultValue);
}

std::int64_t CVariantMap::getInt64(const String& key, std::int64_t defaultValue) const
{
    return valueOr<CVariantInt64>(get(key), defaultValue);
}

double CVariantMap::getDouble(const String& key, double defaultValue) const
{
    return valueOr<CVariantDouble>(get(key), defaultValue);
}

String CVariantMap::getString(const String& key, const String& defaultValue) const
{
    return valueOr<CVariantString>(get(key), defaultValue);
}

P<CVariantMap> CVariantMap::getMap(const String& key, CVariantMap* defaultValue) const
{
    // The pointer outlives the temporary that get returns because the map's own entry still holds
    // the object.
    CVariantMap* const map = cast<CVariantMap>(get(key));
    return map ? map : defaultValue;
}

void CVariantMap::setBool(const String& key, bool value)
{
    set(key, newObject<CVariantBoolean>(value));
}

void CVariantMap::setInt64(const String& key, std::int64_t value)
{
    set(key, newObject<CVariantInt64>(value));
}

void CVariantMap::setDouble(const String& key, double value)
{
    set(key, newObject<CVariantDouble>(value));
}

void CVariantMap::setString(const String& key, const String& value)
{
    set(key, newObject<CVariantString>(value));
}

String CVariantMap::toString(OfValue) const
{
    std::string text;
    // A nested map puts its own lines after "Value: ", without indentation. One entry a with the
    // integer 1 gives "Key: a", "Value: 1" and a final line break.
    for (const auto& [key, value] : m_entries)
        text += "Key: " + toUTF8Bytes(key) + "\nValue: " + toUTF8Bytes(value->toString()) + "\n";
    return fromUTF8Bytes(text);
}

P<IVariant> CVariantMap::clone() const
{
    return newObject<CVariantMap>(*this);
}

} // namespace orlo
