#pragma once

#include "core/io/IURI.h"
#include "core/object/CObject.h"
#include "core/text/String.h"
#include "core/text/StringPos.h"

#include <cstdint>

namespace orlo {

class IArray;

/// The general URI, which knows no scheme by name, and the rules for the text of URIs.
///
/// In the raw parts only ASCII characters are escaped; all others stand as themselves.
class CURI : public CObject, public virtual IURI {
public:
    /// The reserved characters that each part keeps unescaped, for `escape`.
    static constexpr wchar_t kUserInfoCharacters[] = L";:,&=+$";
    static constexpr wchar_t kPathCharacters[] = L";:,/@&=+$";
    static constexpr wchar_t kQueryCharacters[] = L";:,/?@&=+$";
    static constexpr wchar_t kFragmentCharacters[] = L";:,/?@&=+$";

    /// The empty URI.
    CURI() = default;
    CURI(const CURI& other) = default;
    explicit CURI(const CURI* other);
    explicit CURI(const IURI& other);
    /// Parses a text; every text is some URI. The decoded path is normalised, the raw one stays as written.
    explicit CURI(const String& text);
    /// Composes a URI from decoded parts, leaving out those that are null, and normalises its path. Throws CParseError
    /// when the port is not a decimal number.
    CURI(const String& scheme, const String& path, const String& host = null, const String& portText = null,
         const String& userInfo = null, const String& query = null, const String& fragment = null);
    /// `reference`, resolved against `base`.
    CURI(const IURI& base, const IURI& reference);

    CURI& operator=(const CURI& other) = default;
    CURI& operator=(const CURI* other);
    CURI& operator=(const IURI& other);
    /// Takes every part as `other` reports it.
    void copyFrom(const IURI& other);

    /// Takes the decoded query; null removes it.
    void setQuery(const String& query);

    String toString() const override;

    bool isEmpty() const override;
    bool isRelative() const override { return m_isRelative; }
    bool isHierarchical() const override { return m_isHierarchical; }
    bool isFolderPath() const override;

    bool hasScheme() const override { return !m_scheme->isNull(); }
    bool isScheme(const String& scheme) const override;
    String getScheme() const override { return m_scheme; }

    String getSchemeSpecificPart() const override { return m_schemeSpecificPart.decoded; }
    String getRawSchemeSpecificPart() const override { return m_schemeSpecificPart.raw; }

    bool hasAuthority() const override { return m_authority.isPresent(); }
    String getAuthority() const override { return m_authority.decoded; }
    String getRawAuthority() const override { return m_authority.raw; }

    bool hasUserInfo() const override { return m_userInfo.isPresent(); }
    String getUserInfo() const override { return m_userInfo.decoded; }
    String getRawUserInfo() const override { return m_userInfo.raw; }

    bool hasHost() const override { return !m_host->isNull(); }
    String getHost() const override { return m_host; }

    bool hasPort() const override { return !m_portText->isNull(); }
    String getPortText() const override { return m_portText; }
    int getPort() const override { return m_port; }

    bool hasPath() const override { return m_path.isPresent(); }
    String getPath() const override { return m_path.decoded; }
    String getRawPath() const override { return m_path.raw; }

    bool hasFileName() const override { return m_fileName.isPresent(); }
    String getFileName() const override { return m_fileName.decoded; }
    String getRawFileName() const override { return m_fileName.raw; }

    bool hasName() const override { return m_name.isPresent(); }
    String getName() const override { return m_name.decoded; }
    String getRawName() const override { return m_name.raw; }

    bool isExtension(const String& extension) const override;
    bool hasExtension() const override { return m_extension.isPresent(); }
    String getExtension() const override { return m_extension.decoded; }
    String getRawExtension() const override { return m_extension.raw; }

    bool hasDirectory() const override { return m_directory.isPresent(); }
    String getDirectory() const override { return m_directory.decoded; }
    String getRawDirectory() const override { return m_directory.raw; }
    P<IURI> getDirectoryURI() const override;
    P<IURI> getFolderURI() const override;

    bool hasQuery() const override { return m_query.isPresent(); }
    String getQuery() const override { return m_query.decoded; }
    String getRawQuery() const override { return m_query.raw; }
    P<IEnum> getQueryParameterNames() const override;
    String getQueryParameter(const String& name) const override;

    bool hasFragment() const override { return m_fragment.isPresent(); }
    String getFragment() const override { return m_fragment.decoded; }
    String getRawFragment() const override { return m_fragment.raw; }

    bool isRootPath() const override;
    bool isInRootFolder() const override;

    void resolve(const IURI& base) override;
    void relativize(const IURI& base) override;

    P<IURI> clone() const override;
    String toASCIIString() const override;
    String toUTF8String() const override;
    bool equals(const IURI* other) const override;
    bool equals(const IURI& other) const override;

    // Escaping. A null text gives a null result, and nothing fails: a malformed escape is ordinary text.

    /// Escapes every ASCII character that is neither unreserved (RFC 2396) nor in `kept`.
    static String escape(const String& text, const wchar_t* kept);
    /// Decodes, once, the escapes that stand for `minimum` or a higher code point.
    static String unescape(const String& text, int minimum = 0);
    /// The byte of the escape at `at`, or -1.
    static int decodeEscapedByte(const String& text, StringPos at);
    /// The code point that the escapes at `at` spell in UTF-8 or, failing that, the first one in Latin-1; -1 when there
    /// is no escape. `consumed` receives the number of characters that this took.
    static int decodeEscape(const String& text, StringPos at, int& consumed);
    /// Writes every character beyond ASCII as the escapes of its UTF-8 bytes.
    static String escapeNonASCII(const String& text);
    /// The escapes of the code point's UTF-8 bytes.
    static String encodeCodePointUTF8(std::uint32_t codePoint);

    // Paths and queries.

    /// Where `segment` first stands between slashes or ends of the path, from `from` on; npos when nowhere.
    static StringPos findPathSegment(StringPos from, const String& path, const wchar_t* segment);
    /// Removes the segments "." and "..", but for those ".." that lead out of the path's beginning.
    static void normalizePath(String& path);
    /// The normalised path that `reference` names in the directory of `base`; `reference` as it is for a null `base`.
    static String mergePaths(const String& base, const String& reference);
    /// The segments of the raw path, each an `IString`. A slash at either end adds none.
    static P<IArray> getPathSegments(const IURI& uri);
    /// The value of the first parameter "name=value" of a query as it is written in a URI, whatever the case of its
    /// name; null when there is none. The query is split at "&" and "=" first, and each name and value is then decoded
    /// once, so "a=x%26b%3D2" has the one parameter a, "x&b=2". A "+" stands for itself.
    static String findQueryParameter(const String& rawQuery, const String& name);

private:
    static constexpr int kNoPort = -1;
    static constexpr char32_t kFirstNonASCII = 0x80;

    /// One part in both its forms.
    struct Part {
        static Part fromRaw(const String& raw) { return {raw, unescape(raw)}; }
        static Part fromDecoded(const String& decoded, const wchar_t* kept) { return {escape(decoded, kept), decoded}; }
        bool isPresent() const { return !decoded->isNull(); }

        String raw = null;
        String decoded = null;
    };

    void parse(const String& text);
    void parseSchemeSpecificPart(const String& text);
    void resolvePath(const IURI& base);

    // Each of these sets a part together with all that derives from it.
    void parseAuthority(const String& authority);
    void setServer(const Part& userInfo, const String& host, const String& portText);
    void setRawPath(const String& path);
    void splitPath();

    /// Puts a slash before a path that would otherwise run into the authority and so name another host.
    String detachedFromAuthority(const String& path) const;
    String composeAuthority() const;
    String composeSchemeSpecificPart() const;
    void updateSchemeSpecificPart();

    String m_scheme = null;
    Part m_schemeSpecificPart;
    Part m_authority;
    Part m_userInfo;
    String m_host = null;
    String m_portText = null;
    int m_port = kNoPort;
    Part m_path;
    Part m_fileName;
    Part m_name;
    Part m_extension;
    Part m_directory;
    Part m_query;
    Part m_fragment;
    bool m_isRelative = true;
    bool m_isHierarchical = true;
};

} // namespace orlo
