#include "tools/helpers/xml/KeltoXMLSerializationExtensions.h"

#include "engine/base/Errors.h"

#include <cstring>
#include <filesystem>

namespace KeltoXMLSerializationExtensions::detail {

std::u16string toText(ByteView i_Bytes)
{
    std::u16string text(i_Bytes.size() / sizeof(char16_t), u'\0');
    std::memcpy(text.data(), i_Bytes.data(), text.size() * sizeof(char16_t));
    return text;
}

std::string pathIn(const std::string& i_Root, const std::string& i_FolderName, const std::string& i_Filename)
{
    if (i_Filename.empty())
        return {};
    return i_Root + "/" + (i_FolderName.empty() ? "" : i_FolderName + "/") + i_Filename;
}

void save(const XmlElement& i_Root, const std::string& i_Path)
{
    if (!engine::WriteFile(i_Path, AsText(i_Root.ToDocument())))
        throw engine::DataError(i_Path + ": cannot be written");
}

std::optional<XmlElement> load(const std::string& i_Path)
{
    if (!std::filesystem::is_regular_file(i_Path))
        return std::nullopt;
    const auto document = engine::ReadFile(i_Path);
    if (!document)
        throw engine::DataError(i_Path + ": cannot be read");
    return XmlElement::FromDocument(ToBytes(*document));
}

}  // namespace KeltoXMLSerializationExtensions::detail
