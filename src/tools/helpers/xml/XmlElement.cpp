#include "tools/helpers/xml/XmlElement.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <fmt/core.h>
#include <pugixml.hpp>
#include <sstream>

namespace {

constexpr const char* k_Indent = "  ";
constexpr std::string_view k_WhiteSpace = " \t\r\n";
constexpr int c_DEEPEST = 256;  // Reading recurses, so the input must not choose the depth.

// A text keeps its own line ends, and may be nothing but blanks.
constexpr unsigned c_PARSING = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;

pugi::xml_node write(const XmlElement& i_Element, pugi::xml_node io_Parent)
{
    engine::Require(i_Element.Text.find('\0') == std::string::npos, "XML cannot hold a zero character: use base64.");
    pugi::xml_node node = io_Parent.append_child(i_Element.Name.c_str());
    if (!i_Element.Text.empty())
        node.text() = i_Element.Text.c_str();
    for (const XmlElement& child : i_Element.Children)
        write(child, node);
    return node;
}

XmlElement read(pugi::xml_node i_Node, int i_Depth)
{
    XmlElement element{i_Node.name()};
    if (i_Depth > c_DEEPEST)
        element.Fail("is nested too deeply");
    for (const pugi::xml_node child : i_Node.children()) {
        if (child.type() == pugi::node_element)
            element.Children.push_back(read(child, i_Depth + 1));
        else
            element.Text += child.value();
    }
    return element;
}

}  // namespace

Bytes XmlElement::ToDocument() const
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-16";
    write(*this, document);

    std::ostringstream bytes;
    document.save(bytes, k_Indent, pugi::format_indent | pugi::format_write_bom, pugi::encoding_utf16_le);
    return ToBytes(bytes.view());
}

XmlElement XmlElement::FromDocument(ByteView i_Document)
{
    pugi::xml_document document;
    if (const auto result = document.load_buffer(i_Document.data(), i_Document.size(), c_PARSING); !result)
        throw engine::DataError(fmt::format("XML: {} at character {}", result.description(), result.offset));
    return read(document.document_element(), 0);
}

const XmlElement* XmlElement::Find(std::string_view i_Name) const
{
    const auto child = std::ranges::find(Children, i_Name, &XmlElement::Name);
    return child == Children.end() ? nullptr : &*child;
}

std::string_view XmlElement::Token() const
{
    const std::string_view text = std::string_view(Text).substr(0, Text.find_last_not_of(k_WhiteSpace) + 1);
    return text.substr(std::min(text.find_first_not_of(k_WhiteSpace), text.size()));
}

void XmlElement::Fail(std::string_view i_Rule) const
{
    throw engine::DataError(fmt::format("XML: <{}> {}", Name, i_Rule));
}
