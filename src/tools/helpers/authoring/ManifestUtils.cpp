#include "tools/helpers/authoring/ManifestUtils.h"

#include "engine/base/Errors.h"
#include "tools/helpers/authoring/Constants.h"

#include <fmt/core.h>
#include <pugixml.hpp>
#include <sstream>

namespace MirvaneSDKSlim::Utils {
namespace {

constexpr std::string_view k_DataFolderPrefix = "Assets/";
constexpr std::string_view k_Asset = Constants::k_AndroidManifestPath.substr(k_DataFolderPrefix.size());
constexpr const char* k_Namespace = "http://schemas.android.com/apk/res/android";
constexpr const char* k_Declaration = "xmlns:android";
constexpr const char* k_Name = "android:name";
constexpr const char* k_Value = "android:value";

[[noreturn]] void fail(std::string_view i_Fault)
{
    throw engine::DataError(fmt::format("{}: {}", k_Asset, i_Fault));
}

std::string localName(std::string_view i_Name)
{
    return std::string(i_Name.substr(i_Name.find(':') + 1));
}

bool contains(std::string_view i_Text, std::string_view i_Wanted)
{
    return i_Text.find(i_Wanted) != i_Text.npos;
}

bool isPlainName(std::string_view i_Name)
{
    const auto isLetter = [](unsigned char i_Character) { return std::isalpha(i_Character) || i_Character == '_'; };
    const auto isAllowed = [&](char i_Character) {
        return isLetter(i_Character) || contains("0123456789.-", {&i_Character, 1});
    };
    return !i_Name.empty() && isLetter(i_Name.front()) && std::ranges::all_of(i_Name, isAllowed);
}

// The file as it stands, with its comments and blanks.
class Manifest {
public:
    Manifest()
    {
        const std::string text = engine::Assets::Read(k_Asset);
        const auto result = m_Document.load_buffer(text.data(), text.size(), pugi::parse_full | pugi::parse_ws_pcdata);
        if (!result)
            fail(fmt::format("{} at character {}", result.description(), result.offset));
        m_Encoding = result.encoding;
        usePrefixAndroid();
    }

    pugi::xml_node Root() const { return m_Document.document_element(); }

    /// The value reaches the query as the variable $value, never as a piece of its text.
    pugi::xpath_node_set Select(const std::string& i_Query, const std::string& i_Value = {}) const
    {
        pugi::xpath_variable_set variables;
        variables.set("value", i_Value.c_str());
        return m_Document.select_nodes(i_Query.c_str(), &variables);
    }

    pugi::xml_node Application() const
    {
        const pugi::xml_node application = Select("//application").first().node();
        if (!application)
            fail("has no application element");
        return application;
    }

    pugi::xml_attribute MetaDataValue(const std::string& i_Test) const
    {
        return Select("//meta-data[" + i_Test + "]").first().node().attribute(k_Value);
    }

    bool HasValueWith(const std::string& i_Text) const { return !Select("//@*[contains(., $value)]", i_Text).empty(); }

    void Save() const
    {
        std::ostringstream text;
        m_Document.save(text, "", pugi::format_no_declaration, m_Encoding);
        if (!engine::WriteFile(engine::Assets::PathOf(k_Asset), text.view()))
            fail("cannot be written");
    }

private:
    // Queries match names as they are written, so the namespace must go by the prefix that they use.
    void usePrefixAndroid()
    {
        if (Root().attribute(k_Declaration))
            return;
        for (const pugi::xml_attribute declaration : Root().attributes()) {
            if (std::string_view(declaration.value()) != k_Namespace)
                continue;
            for (const pugi::xpath_node& use :
                 Select("//@*[starts-with(name(), $value)]", localName(declaration.name()) + ":"))
                use.attribute().set_name(("android:" + localName(use.attribute().name())).c_str());
        }
        Root().prepend_attribute(k_Declaration) = k_Namespace;
    }

    pugi::xml_document m_Document;
    pugi::xml_encoding m_Encoding;
};

}  // namespace

std::string FetchAndroidManifestData(const std::string& i_NodeName, const std::string& /*i_AttributeName*/)
{
    return Manifest().MetaDataValue(i_NodeName).value();
}

void SaveAndroidManifestData(const std::string& i_Value, const std::string& i_NodeName,
                             const std::string& /*i_AttributeName*/)
{
    Manifest manifest;
    pugi::xml_attribute value = manifest.MetaDataValue(i_NodeName);
    if (!value || value.value() == i_Value)
        return;
    value = i_Value.c_str();
    manifest.Save();
}

bool IsAttributionExists(const std::string& i_NodeName)
{
    return Manifest().HasValueWith(i_NodeName);
}

void AddManifestNode(const std::string& i_AttributeName, const std::string& i_AttributeValue)
{
    Manifest manifest;
    if (manifest.HasValueWith(i_AttributeName))
        return;
    pugi::xml_node metaData = manifest.Application().append_child("meta-data");
    metaData.append_attribute(k_Name) = i_AttributeName.c_str();
    metaData.append_attribute(k_Value) = i_AttributeValue.c_str();
    manifest.Save();
}

void RemoveManifestAttribute(const std::string& i_AttributeName)
{
    Manifest manifest;
    bool isChanged = false;
    for (const char* query : {"//activity[@android:name = $value]", "//meta-data[@android:name = $value]"})
        if (const pugi::xml_node element = manifest.Select(query, i_AttributeName).first().node())
            isChanged |= element.parent().remove_child(element);
    if (isChanged)
        manifest.Save();
}

void AddManifestAttributeNew(const std::string& i_AttributeName, const std::string& i_AttributeValue)
{
    engine::Require(isPlainName(i_AttributeName), "Name the attribute as XML allows, and without a prefix.");
    Manifest manifest;
    pugi::xml_node application = manifest.Application();
    for (const pugi::xml_attribute attribute : application.attributes())
        if (contains(localName(attribute.name()), i_AttributeName))
            return;
    application.append_attribute(("android:" + i_AttributeName).c_str()) = i_AttributeValue.c_str();
    manifest.Save();
}

void RemoveManifestAttributeNew(const std::string& i_AttributeName)
{
    const std::string name = localName(i_AttributeName);
    engine::Require(!name.empty(), "Name the attribute to remove: an empty name is in all of them.");
    Manifest manifest;
    const pugi::xpath_node_set found = manifest.Select("//application/@*[contains(local-name(), $value)]", name);
    for (const pugi::xpath_node& attribute : found)
        attribute.parent().remove_attribute(attribute.attribute());
    if (!found.empty())
        manifest.Save();
}

std::string GetAndroidManifestPackageName()
{
    return Manifest().Root().attribute("package").value();
}

void UpdateAndroidManifestPackageName(const std::string& i_PackageName)
{
    Manifest manifest;
    pugi::xml_attribute package = manifest.Root().attribute("package");
    if (i_PackageName.empty() || package.value() == i_PackageName)
        return;
    if (!package)
        package = manifest.Root().append_attribute("package");
    package = i_PackageName.c_str();
    manifest.Save();
}

}  // namespace MirvaneSDKSlim::Utils
