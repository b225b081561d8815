#pragma once

#include "engine/base/Files.h"
#include "tools/helpers/ObjectExtensions.h"
#include "tools/helpers/xml/XmlSerializer.h"

#include <typeinfo>

/// Objects as UTF-16 XML. A null or default object gives no document, and no document gives no object.
/// Damaged XML, and a file that cannot be read or written, throw DataError.
/// The data path is the assets folder; the persistent one is the folder of the save.
namespace KeltoXMLSerializationExtensions {
namespace detail {

std::u16string toText(ByteView i_Bytes);
/// Empty for an empty file name.
std::string pathIn(const std::string& i_Root, const std::string& i_FolderName, const std::string& i_Filename);
void save(const XmlElement& i_Root, const std::string& i_Path);
std::optional<XmlElement> load(const std::string& i_Path);

}  // namespace detail

template <class T>
std::optional<Bytes> XMLSerialize_ToArray(const T& i_Object)
{
    if (GenericExtensions::IsTNull(i_Object))
        return std::nullopt;
    return XmlSerializer::WriteRoot(i_Object).ToDocument();
}

/// The text's first character is the byte-order mark.
template <class T>
std::optional<std::u16string> XMLSerialize_ToString(const T& i_Object)
{
    const auto bytes = XMLSerialize_ToArray(i_Object);
    return bytes ? std::optional(detail::toText(*bytes)) : std::nullopt;
}

/// Throws std::bad_cast for a document of another type.
template <class T>
std::optional<T> XMLDeserialize_ToObject(ByteView i_Serial)
{
    if (i_Serial.empty())
        return std::nullopt;
    const XmlElement root = XmlElement::FromDocument(i_Serial);
    if (root.Name != XmlSerializer::NameOf<T>())
        throw std::bad_cast();
    return XmlSerializer::Read<T>(root);
}

template <class T>
std::optional<T> XMLDeserialize_ToObject(std::u16string_view i_Serial)
{
    return XMLDeserialize_ToObject<T>(
        ByteView(reinterpret_cast<const uint8_t*>(i_Serial.data()), i_Serial.size() * sizeof(char16_t)));
}

/// Makes the folder and replaces the file. An empty path does nothing.
template <class T>
void XMLSerialize_AndSaveTo(const T& i_Object, const std::string& i_Path)
{
    if (!GenericExtensions::IsTNull(i_Object) && !i_Path.empty())
        detail::save(XmlSerializer::WriteRoot(i_Object), i_Path);
}

template <class T>
void XMLSerialize_AndSaveToDataPath(const T& i_Object, const std::string& i_FolderName, const std::string& i_Filename)
{
    XMLSerialize_AndSaveTo(i_Object, detail::pathIn(engine::Assets::Folder(), i_FolderName, i_Filename));
}

template <class T>
void XMLSerialize_AndSaveToPersistentDataPath(const T& i_Object, const std::string& i_FolderName,
                                              const std::string& i_Filename)
{
    XMLSerialize_AndSaveTo(i_Object, detail::pathIn(engine::DataFolder::Path(), i_FolderName, i_Filename));
}

/// None when there is no such file, or when it holds another type.
template <class T>
std::optional<T> XMLDeserialize_AndLoadFrom(const std::string& i_Path)
{
    const auto root = detail::load(i_Path);
    if (!root || root->Name != XmlSerializer::NameOf<T>())
        return std::nullopt;
    return XmlSerializer::Read<T>(*root);
}

template <class T>
std::optional<T> XMLDeserialize_AndLoadFromDataPath(const std::string& i_Filename, const std::string& i_FolderName)
{
    return XMLDeserialize_AndLoadFrom<T>(detail::pathIn(engine::Assets::Folder(), i_FolderName, i_Filename));
}

template <class T>
std::optional<T> XMLDeserialize_AndLoadFromPersistentDataPath(const std::string& i_Filename,
                                                              const std::string& i_FolderName)
{
    return XMLDeserialize_AndLoadFrom<T>(detail::pathIn(engine::DataFolder::Path(), i_FolderName, i_Filename));
}

}  // namespace KeltoXMLSerializationExtensions
