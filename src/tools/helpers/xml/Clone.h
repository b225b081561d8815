#pragma once

#include "tools/helpers/xml/KeltoXMLSerializationExtensions.h"

namespace ObjectExtensions {

/// A deep copy by way of XML: what is not public takes its default. None for a null item.
template <class T, class Item>
std::optional<T> Clone(const Item& i_Item)
{
    namespace xml = KeltoXMLSerializationExtensions;
    return xml::XMLDeserialize_ToObject<T>(xml::XMLSerialize_ToString(i_Item).value_or(u""));
}

}  // namespace ObjectExtensions
