#pragma once

#include "services/analytics/names/AnalyticsServices.h"
#include "services/analytics/records/PooledCollections.h"

namespace MirvaneSDKSlim::Analytics {

inline namespace EventsData {
class EventsSO;
}

/// One design event: a name made of up to five parts, and a value.
class GAData final : public TimedPoolObject<GAData> {
public:
    /// A missing part leaves no gap. No parts, or more than five, log an error and still give a record.
    static GAData* CreatePooled(std::initializer_list<OptionalText> i_Categories, std::int64_t i_Value = 0);

    std::int64_t Value() const { return m_Value; }
    /// The parts joined with colons; a blank part reads "null".
    const std::string& Category() const { return m_Category; }

    /// Translates the parts in place.
    void ConvertEventData(const EventsSO& i_Events, ePartners i_Partner);

private:
    void setValues(std::vector<std::string>& i_CategoryList, std::int64_t i_Value);
    static std::string buildGADesignEventName(const std::vector<std::string>& i_CategoryList);

    std::int64_t m_Value = 0;
    std::string m_Category;
    std::vector<std::string>* m_CategoryList = nullptr;
};

using GADataListPooled = PooledList<GAData*>;

/// The design events that stand for one analytics event.
class GADataContainer final : public TimedPoolObject<GADataContainer> {
public:
    /// A container of one entry.
    static GADataContainer* CreatePooled(std::initializer_list<OptionalText> i_Categories, std::int64_t i_Value = 0);
    /// Keeps the list, which should be a pooled one. A missing or empty list logs an error.
    static GADataContainer* CreatePooled(std::vector<GAData*>* i_Entries);

    const std::vector<GAData*>& Entries() const { return *m_Entries; }
    void ConvertEventData(const EventsSO& i_Events, ePartners i_Partner);

private:
    void setGADataList(std::vector<GAData*>& i_Entries) { m_Entries = &i_Entries; }

    std::vector<GAData*>* m_Entries = nullptr;
};

}  // namespace MirvaneSDKSlim::Analytics
