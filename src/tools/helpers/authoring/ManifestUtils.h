#pragma once

#include <string>

// The project's Android manifest. Each operation loads it, and saves it only when it has changed something.
// A manifest that is missing, is not well-formed, lacks an element that is needed or cannot be saved throws DataError.
namespace MirvaneSDKSlim::Utils {

/// The value of the first meta-data element that passes an XPath test, such as "@android:name='key'"; empty for none.
/// The test is code: never build it from outside input.
std::string FetchAndroidManifestData(const std::string& i_NodeName, const std::string& i_AttributeName = {});
/// Changes the value of that same element, if it has one.
void SaveAndroidManifestData(const std::string& i_Value, const std::string& i_NodeName,
                             const std::string& i_AttributeName = {});

/// Whether the value of any attribute contains this text.
bool IsAttributionExists(const std::string& i_NodeName);
/// Gives the application a meta-data element, unless the name occurs in any attribute's value.
void AddManifestNode(const std::string& i_AttributeName, const std::string& i_AttributeValue);
/// Removes the first activity and the first meta-data element of that name.
void RemoveManifestAttribute(const std::string& i_AttributeName);

/// Gives the application an attribute in the android namespace, unless the name of one it has contains this name.
void AddManifestAttributeNew(const std::string& i_AttributeName, const std::string& i_AttributeValue);
/// Removes the application's attributes whose names contain this one. Prefixes do not count.
void RemoveManifestAttributeNew(const std::string& i_AttributeName);

std::string GetAndroidManifestPackageName();
/// An empty name changes nothing.
void UpdateAndroidManifestPackageName(const std::string& i_PackageName);

}  // namespace MirvaneSDKSlim::Utils
