/*
 * Moves event details between the forms that the modules, the services and the log use.
 * ConvertEventData comes first and writes the translated names and values into the details. The
 * dictionary builders then read those translations and share one fill routine, differing in how
 * they convert a value. TupleToStringObjectPair goes the other way, from plain name and value
 * pairs to pooled details.
 */
#include "services/analytics/modules/ModuleUtils.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace MirvaneSDKSlim::Analytics {
namespace {

using platform::ParameterValue;

// Null gives no text at all, which keeps it distinct from an empty text.
OptionalText textOf(const ParameterValue& i_Value)
{
    const auto write = []<class T>(const T& i_Alternative) -> OptionalText {
        if constexpr (std::is_same_v<T, std::monostate>)
            return std::nullopt;
        else
            return engine::ToText(i_Alternative);
    };
    return std::visit(write, i_Value);
}

template <class Dictionary, class Convert>
const Dictionary& fill(Dictionary& io_Dictionary, const DetailList& i_Details, const Convert& i_Convert)
{
    for (const EventNameObjectPair* detail : i_Details) {
        // A linear search by translated name: two details with different original names can clash
        // once translated. Entries keep the order of the details.
        if (std::ranges::count(io_Dictionary, detail->ConvertedName(), &Dictionary::value_type::first) == 0)
            io_Dictionary.emplace_back(detail->ConvertedName(), i_Convert(detail->ConvertedValue()));
        else
            engine::Log::Error("{} is dropped: another detail of its event is already named {}", detail->OriginalName(),
                               detail->ConvertedName());
    }
    return io_Dictionary;
}

}  // namespace

void ModuleUtils::ConvertEventData(std::string& io_EventName, const DetailList& i_Details,
                                   const EventsSO& i_EventsConsts, eAnalyticsServices i_Service, ePartners i_Partner)
{
    // The name is overwritten, so a caller that still needs the untranslated key must keep its own
    // copy.
    io_EventName = i_EventsConsts.ConvertEntryName(io_EventName, i_Service, i_Partner);
    for (EventNameObjectPair* detail : i_Details)
        i_EventsConsts.ConvertStringObjectPair(*detail, i_Service, i_Partner);
}

const platform::Parameters& ModuleUtils::StringObjectPairToDictionaryStringObject(const DetailList& i_KeyPairs,
                                                                                  bool i_FromGA)
{
    return fill(
        StringObjectDictionary::CreatePooled(), i_KeyPairs, [&](const ParameterValue& i_Value) -> ParameterValue {
            // Neither type can be null, so textOf has a text to give here. Other numbers pass
            // through unchanged.
            if (i_FromGA && (std::holds_alternative<bool>(i_Value) || std::holds_alternative<std::int64_t>(i_Value)))
                return *textOf(i_Value);
            // Compares type as well as content, so null, false and 0 don't count as empty.
            return i_Value == ParameterValue("") ? "empty" : i_Value;
        });
}

const platform::TextParameters& ModuleUtils::StringObjectPairToDictionaryStringString(const DetailList& i_KeyPairs)
{
    // A null value keeps its entry without a text, and an empty text stays empty, unlike in the
    // dictionary above.
    return fill(StringStringDictionary::CreatePooled(), i_KeyPairs, textOf);
}

DetailList& ModuleUtils::TupleToStringObjectPair(const platform::Parameters& i_Tuples)
{
    DetailList& details = EventNameObjectPairListPooled::CreatePooled();
    for (const auto& [name, value] : i_Tuples)
        details.push_back(EventNameObjectPair::CreatePooled(name, value));
    return details;
}

std::string ModuleUtils::paramsToLog(const DetailList& i_KeyPairs)
{
    platform::Parameters tuples;
    // Skips the duplicate check of fill, so the log shows clashing details too.
    for (const EventNameObjectPair* detail : i_KeyPairs)
        tuples.emplace_back(detail->ConvertedName(), detail->ConvertedValue());
    return paramsToLog(tuples);
}

std::string ModuleUtils::paramsToLog(const platform::Parameters& i_Tuples)
{
    std::string text = "[";
    // Null prints as nothing: level 3 and a null mode give "[ (level: 3)  (mode: ) ]".
    for (const auto& [name, value] : i_Tuples)
        text += fmt::format(" ({0}: {1}) ", name, textOf(value).value_or(""));
    return text + "]";
}

std::string ModuleUtils::addColorToLog(std::string_view i_Text)
{
    // The .7 cuts the colour's text to seven characters, the length of "#" and six hex digits.
    return fmt::format("<color={:.7}> {}</color>", m_DebugColor.ToHex(), i_Text);
}

}  // namespace MirvaneSDKSlim::Analytics
