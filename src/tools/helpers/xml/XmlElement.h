#pragma once

#include "tools/helpers/binary/Bytes.h"

/// A value as XML holds it: a text, or the elements of its fields or items.
struct XmlElement {
    std::string Name;
    std::string Text;
    std::vector<XmlElement> Children;
    bool IsList = false;  ///< Known only while writing.

    /// A whole document in UTF-16 little-endian, starting with the byte-order mark.
    Bytes ToDocument() const;
    /// The root of a document in any Unicode encoding. Throws DataError unless it is well-formed.
    static XmlElement FromDocument(ByteView i_Document);

    /// The first child of that name, or null.
    const XmlElement* Find(std::string_view i_Name) const;
    /// The text without the white space around it.
    std::string_view Token() const;
    /// Throws DataError naming this element and the rule.
    [[noreturn]] void Fail(std::string_view i_Rule) const;
};
