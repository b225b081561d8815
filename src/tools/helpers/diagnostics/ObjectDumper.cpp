#include "tools/helpers/diagnostics/ObjectDumper.h"

#include <ostream>
#include <utility>

namespace {

constexpr int c_INDENT = 2;
constexpr int c_TAB_WIDTH = 8;

bool holdsMore(const XmlElement& i_Element)
{
    return i_Element.IsList || !i_Element.Children.empty();
}

}  // namespace

std::string ObjectDumper::Dump(const XmlElement& i_Object)
{
    writeObject("", i_Object);
    if (writer)
        *writer << sb << '\n';
    return std::exchange(sb, {});
}

void ObjectDumper::writeObject(const std::string& i_Prefix, const XmlElement& i_Object)
{
    if (i_Object.IsList) {
        for (const XmlElement& item : i_Object.Children)
            writeObject(i_Prefix, item);
        return;
    }
    beginLine(i_Prefix);
    write(i_Object.Text);
    writeMembers(i_Object);
    if (level >= depth)
        return;
    ++level;
    for (const XmlElement& member : i_Object.Children)
        if (holdsMore(member))
            writeObject(member.Name + ": ", member);
    --level;
}

void ObjectDumper::writeMembers(const XmlElement& i_Record)
{
    for (const XmlElement& member : i_Record.Children) {
        if (&member != &i_Record.Children.front())
            write(std::string(c_TAB_WIDTH - pos % c_TAB_WIDTH, ' '));
        write(member.Name + "=");
        if (holdsMore(member))
            write(member.IsList ? "..." : "{ }");
        else
            write(member.Text);
    }
}

void ObjectDumper::beginLine(const std::string& i_Prefix)
{
    if (!sb.empty())
        sb += "\r\n";
    pos = 0;
    write(std::string(level * c_INDENT, ' ') + i_Prefix);
}

void ObjectDumper::write(std::string_view i_Text)
{
    sb += i_Text;
    pos += static_cast<int>(i_Text.size());
}
