/*
 * Builds the colon-separated names of design events from their parts, and keeps the parts so that
 * a translation can rewrite and rejoin them. Records and containers hold pointers to their lists,
 * not copies, so a list must stay valid while its holder is in use.
 */
#include "services/analytics/records/GAData.h"

#include "engine/base/Log.h"
#include "services/analytics/names/EventsSO.h"

namespace MirvaneSDKSlim::Analytics {
namespace {

constexpr std::size_t c_MAX_CATEGORIES = 5;

bool isBlank(const std::string& i_Text)
{
    return i_Text.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
}

}  // namespace

GAData* GAData::CreatePooled(std::initializer_list<OptionalText> i_Categories, std::int64_t i_Value)
{
    auto& categories = StringListPooled::CreatePooled();
    // Missing parts are skipped here, while an empty text counts as a part and later reads null.
    for (const OptionalText& category : i_Categories)
        if (category)
            categories.push_back(*category);
    GAData* data = createObject();
    data->setValues(categories, i_Value);
    return data;
}

void GAData::ConvertEventData(const EventsSO& i_Events, ePartners i_Partner)
{
    // Overwrites the parts, so the names as built are gone afterwards. A second call looks up the
    // translated names, which pass unchanged unless the table holds them as keys.
    for (std::string& category : *m_CategoryList)
        category = i_Events.ConvertEntryName(category, eAnalyticsServices::GameAnalytics, i_Partner);
    m_Category = buildGADesignEventName(*m_CategoryList);
}

void GAData::setValues(std::vector<std::string>& i_CategoryList, std::int64_t i_Value)
{
    if (i_CategoryList.empty())
        engine::Log::Error("Something is wrong. Created a GameAnalytics Data Entry without elements");
    m_Value = i_Value;
    m_CategoryList = &i_CategoryList;
    m_Category = buildGADesignEventName(i_CategoryList);
}

std::string GAData::buildGADesignEventName(const std::vector<std::string>& i_CategoryList)
{
    // Only logs: six parts are still joined into one name of six.
    if (i_CategoryList.size() > c_MAX_CATEGORIES)
        engine::Log::Error("Too many elements for GA. Max should be 5");
    std::string name;
    // Each part adds some text, at least null, so name is empty only before the first: level, an
    // empty text and 3 give level:null:3.
    for (const std::string& category : i_CategoryList)
        name.append(name.empty() ? "" : ":").append(isBlank(category) ? "null" : category);
    return name;
}

GADataContainer* GADataContainer::CreatePooled(std::initializer_list<OptionalText> i_Categories, std::int64_t i_Value)
{
    auto& entries = GADataListPooled::CreatePooled();
    entries.push_back(GAData::CreatePooled(i_Categories, i_Value));
    return CreatePooled(&entries);
}

GADataContainer* GADataContainer::CreatePooled(std::vector<GAData*>* i_Entries)
{
    if (!i_Entries || i_Entries->empty())
        engine::Log::Error("Something is wrong. Created a GameAnalytics Data List without elements");
    GADataContainer* container = createObject();
    // A null list is replaced by an empty one, because Entries() and ConvertEventData dereference
    // the pointer.
    container->setGADataList(i_Entries ? *i_Entries : GADataListPooled::CreatePooled());
    return container;
}

void GADataContainer::ConvertEventData(const EventsSO& i_Events, ePartners i_Partner)
{
    for (GAData* entry : *m_Entries)
        entry->ConvertEventData(i_Events, i_Partner);
}

}  // namespace MirvaneSDKSlim::Analytics
