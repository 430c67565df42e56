#pragma once

#include "core/memory/ObjectArena.h"
#include "data/json/RecentItems.h"
#include "data/text/CParserBase.h"
#include "data/variants/CVariantMap.h"
#include "data/variants/IVariant.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace orlo {

/// Reads JSON into a tree of variants. The document is the first object or array: what stands before it is skipped,
/// and what follows it is not read. One parser serves any number of texts in turn.
///
/// The values of a document lie together in blocks of an ObjectArena, which go back to the heap once all their values
/// are gone; the parser lets go of the document's text once it has read it. A value kept after the rest of its tree
/// holds the blocks that it and its parts lie in, and nothing else of the document: the parts of a value are made one
/// after another, and a key that recurs beyond the block where it first stood lies on the heap on its own. So a kept
/// number holds one block, at most ObjectArena::kLargestBlockSize bytes (4 KiB), and a kept string, or an object or
/// array whose parts take less than a block, two at most, beside the list of its items and such keys.
///
/// A malformed text throws CJsonParserError or CParseError, and CEndOfStreamError when it ends within "true" or
/// "false". So does one that nests deeper than kMaxNestingLevel.
class CJsonParser final : public CParserBase {
public:
    /// Without a byte-order mark the file is UTF-8 if it can be, and otherwise code-page text. Null when it is empty.
    P<IVariant> parse(const IURI& file);
    /// Null for the empty text.
    P<IVariant> parse(const String& text);
    /// The stream holds little-endian UTF-16, and is left right behind the document.
    P<IVariant> parse(IInStream& stream);

private:
    P<IVariant> parseDocument();
    /// Lets go of the document's text, and of what would keep the blocks of its values.
    void endDocument();

    /// `level` is that of the object or array itself.
    P<IVariant> parseValue(int level);
    P<IVariant> parseObject(int level);
    P<IVariant> parseArray(int level);
    void parseList(wchar_t opening, wchar_t closing, int level, auto parseItem);
    /// Takes the members over.
    P<IVariant> mapOf(std::span<CVariantMap::Entry> members);

    enum class StringRole { key, value };
    String parseString(StringRole role);
    /// A key equal to a recent one is that one, unless that one lies in an earlier block.
    String keyOf(std::span<const wchar_t> text);
    String stringOf(std::span<const wchar_t> text);
    wchar_t parseEscape();
    wchar_t parseHexEscape();

    P<IVariant> parseNumber();
    /// Appends them to `m_digits`.
    void readDigits();
    std::int64_t parseExponent();

    P<IVariant> parseBoolean();
    P<IVariant> parseNull();
    static P<IVariant> shared(P<IVariant>& truth, bool value);

    /// The values of the document being read lie here.
    ObjectArena m_arena;
    /// The string being read. It is a member so that all strings share one allocation.
    std::vector<wchar_t> m_string;
    /// The digits of the number being read, whole and fraction.
    std::string m_digits;
    /// The members and elements of the objects and arrays being read. Each is made once its last item has been read,
    /// and takes them with one allocation.
    CVariantMap::Entries m_members;
    std::vector<P<IVariant>> m_elements;

    /// The objects of one file tend to have the same keys in the same order. For a few recent orders of keys, this is
    /// the order of their members once sorted, so that the next object with those keys is handed over sorted.
    struct MemberOrder {
        std::vector<String> keys;
        /// For each member of the sorted order, where it stands among the keys.
        std::vector<std::size_t> sorted;

        bool isOf(std::span<const CVariantMap::Entry> members) const;
        /// Learns how the map sorted the members of these keys.
        void learn(const CVariantMap& map);
    };
    RecentItems<MemberOrder, 16> m_memberOrders;

    /// Scalars never change, so each tree shares one of each of these, and equal keys share a string.
    P<IVariant> m_true;
    P<IVariant> m_false;
    P<IVariant> m_null;
    struct RecentKey {
        String key;
        /// The key's own text.
        std::span<const wchar_t> units;
        /// The block of the arena that was current when the key was made there; null for a key on the heap.
        const ObjectArena::Block* block = nullptr;
    };
    RecentItems<RecentKey, 64> m_recentKeys;
};

} // namespace orlo
