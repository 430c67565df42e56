#pragma once

#include "core/containers/IArray.h"
#include "core/io/IURI.h"
#include "core/object/CObject.h"
#include "windows/shell/IFileType.h"

#include <windows.h>

#include <shellapi.h>
#include <shtypes.h>

namespace orlo::win32 {

/// The record of a file type, which the manager fills in before it hands it out.
class CFileType final : public CObject, public virtual IWin32FileType {
public:
    static constexpr int kNoImage = -1;

    CFileType() = default;
    /// Takes the name and the image index from the shell's record.
    explicit CFileType(const SHFILEINFOW& info);

    P<IURI> getIconURI() const override;
    String getName() const override { return m_name; }
    P<IEnum> getExtensions() const override;
    String getApplicationName() const override { return m_applicationName; }
    P<IURI> getApplicationURI() const override { return m_applicationURI; }
    bool isGroup() const override { return m_isGroup; }
    int getPerceivedType() const override { return m_perceivedType; }

    /// The icon of a type that has no image index.
    void setIconURI(const IURI& uri) { m_iconURI = uri.clone(); }
    void setName(const String& name) { m_name = name; }
    void setPerceivedType(int type) { m_perceivedType = type; }
    void addExtension(const String& extension) { m_extensions->add(extension.get()); }
    void setApplicationName(const String& name) { m_applicationName = name; }
    void setApplicationURI(const IURI& uri) { m_applicationURI = uri.clone(); }
    /// The icon's place in the system's list of small icons.
    void setImageIndex(int index) { m_imageIndex = index; }
    int getImageIndex() const { return m_imageIndex; }
    void setGroup(bool isGroup) { m_isGroup = isGroup; }

private:
    String m_name;
    String m_applicationName;
    P<IURI> m_applicationURI;
    int m_perceivedType = PERCEIVED_TYPE_UNSPECIFIED;
    P<IArray> m_extensions = createArray();
    bool m_isGroup = false;
    P<IURI> m_iconURI;
    int m_imageIndex = kNoImage;
};

} // namespace orlo::win32
