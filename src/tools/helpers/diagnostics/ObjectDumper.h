#pragma once

#include "tools/helpers/xml/XmlSerializer.h"

#include <iosfwd>

/// Shows an object's public members: a line of "Name=value" for a record, and below it the members that hold more.
class ObjectDumper {
public:
    /// Goes that many levels below the object. The text also goes to the writer, if there is one.
    explicit ObjectDumper(int i_Depth, std::ostream* io_Writer = nullptr) : writer(io_Writer), depth(i_Depth) {}

    /// One level deep, and written nowhere.
    template <class T>
    static std::string GetObjectValue(const T& i_Object)
    {
        if constexpr (requires { *i_Object; })
            if (!i_Object)
                return "null";
        return ObjectDumper(1).Dump(XmlSerializer::WriteRoot(i_Object));
    }

    static std::string GetObjectValue(const char* i_Text) { return i_Text ? i_Text : "null"; }

    std::string Dump(const XmlElement& i_Object);

private:
    void writeObject(const std::string& i_Prefix, const XmlElement& i_Object);
    void writeMembers(const XmlElement& i_Record);
    void beginLine(const std::string& i_Prefix);
    void write(std::string_view i_Text);

    std::string sb;
    std::ostream* writer;
    int pos = 0;  ///< The column of the next character.
    int level = 0;
    int depth;
};
