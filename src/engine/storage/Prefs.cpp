/*
 * Serves preferences from a map in memory and hands the changes to a writer in batches. Set and
 * Delete alter the map at once and note the change; the store, a system, submits the notes at the
 * end of the frame, on a pause change and when it is destroyed. Save and SaveThen only set flags
 * that the next submit reads.
 */
#include "engine/storage/Prefs.h"

#include "engine/base/Files.h"
#include "engine/scene/Services.h"
#include "engine/storage/PrefsWriter.h"

namespace engine {
namespace {

struct Store final : System {
    PrefMap Values;
    PrefChanges Changes;
    std::vector<Action<>> OnSaved;
    bool IsUrgent = false;
    bool MustWait = false;
    std::unique_ptr<PrefsWriter> Writer;
    std::function<void(const PrefChanges&)> OnSubmit;

    ~Store() override { submit(); }

    void Run(ePhase i_Phase) override
    {
        if (i_Phase != ePhase::EndOfFrame)
            return;
        submit();
        // Without a writer there is nothing to wait for. Otherwise the callbacks stay queued until
        // a frame's end finds all saved.
        if (!OnSaved.empty() && (!Writer || Writer->IsAllSaved()))
            for (const Action<>& callback : std::exchange(OnSaved, {}))
                Guarded(callback);
    }

    void PauseChanged(bool i_IsPaused) override
    {
        // Keeps a wait that SaveThen has asked for when the game resumes.
        MustWait |= i_IsPaused;
        submit();
    }

private:
    void submit()
    {
        // The watcher must see the batch before Submit moves it away.
        if (Writer && OnSubmit && !Changes.empty())
            OnSubmit(Changes);
        if (Writer && (!Changes.empty() || IsUrgent))
            Writer->Submit(std::move(Changes), IsUrgent);
        if (Writer && MustWait)
            Writer->Flush();
        // A moved-from map has no promised content, and without a writer the batch is still here.
        Changes.clear();
        IsUrgent = MustWait = false;
    }
};

Store& store()
{
    return Services::Get<Store>();
}

template <class T>
const T* find(std::string_view i_Key)
{
    const auto found = store().Values.find(i_Key);
    // Null also when the key holds another type.
    return found == store().Values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

void Prefs::Open()
{
    auto file = std::make_unique<PrefsFile>(DataFolder::Path());
    auto [values, isOnDisk] = file->Load();
    // Values rescued from the copy are queued whole, so that the next submit writes them.
    if (!isOnDisk)
        store().Changes.insert(values.begin(), values.end());
    store().Values = std::move(values);
    store().Writer = std::make_unique<PrefsWriter>(std::move(file));
}

int Prefs::GetInt(std::string_view i_Key, int i_Default)
{
    const int* value = find<int>(i_Key);
    return value ? *value : i_Default;
}

float Prefs::GetFloat(std::string_view i_Key, float i_Default)
{
    const float* value = find<float>(i_Key);
    return value ? *value : i_Default;
}

std::string Prefs::GetString(std::string_view i_Key, std::string_view i_Default)
{
    const std::string* value = find<std::string>(i_Key);
    return value ? *value : std::string(i_Default);
}

bool Prefs::Has(std::string_view i_Key)
{
    return All().contains(i_Key);
}

const PrefMap& Prefs::All()
{
    return store().Values;
}

void Prefs::Set(std::string_view i_Key, PrefValue i_Value)
{
    const auto found = All().find(i_Key);
    // Variants of different types are unequal, so replacing int 1 with float 1 counts as a change.
    if (found != All().end() && found->second == i_Value)
        return;
    // One entry for each key: setting 1 and then 2 in a frame submits only 2.
    store().Changes.insert_or_assign(std::string(i_Key), i_Value);
    store().Values.insert_or_assign(std::string(i_Key), std::move(i_Value));
}

void Prefs::Delete(std::string_view i_Key)
{
    // Copied because DeleteAll passes a view of the very key that erase destroys.
    const std::string key(i_Key);
    if (store().Values.erase(key))
        store().Changes.insert_or_assign(key, std::nullopt);
}

void Prefs::DeleteAll()
{
    while (!All().empty())
        Delete(All().begin()->first);
}

void Prefs::Save()
{
    store().IsUrgent = true;
}

void Prefs::SaveThen(Action<> i_OnSaved)
{
    store().MustWait = true;
    store().OnSaved.push_back(std::move(i_OnSaved));
}

void Prefs::Watch(std::function<void(const PrefChanges&)> i_OnSubmit)
{
    store().OnSubmit = std::move(i_OnSubmit);
}

}  // namespace engine
