#include "framework/core/utils/KeltoMainThreadDispatcher.h"

#include "engine/scene/Scenes.h"

#include <deque>
#include <mutex>

using namespace engine;

namespace MirvaneSDKSlim {
namespace {

// Recursive, since an action may queue another while the queue is being drained.
std::recursive_mutex s_QueueLock;
PerRun<std::deque<Action<>>> s_ExecutionQueue;
PerRun<Ref<KeltoMainThreadDispatcher>> s_Instance;

Routine runAfter(float i_Delay, Action<> i_Action)
{
    co_await RealSeconds(i_Delay);
    i_Action();
}

}  // namespace

KeltoMainThreadDispatcher* KeltoMainThreadDispatcher::Instance()
{
    Require(Exists(), "KeltoMainThreadDispatcher could not find the KeltoMainThreadDispatcher object. Please ensure "
                      "you have added the MainThreadExecutor Corvel to your scene.");
    return *s_Instance;
}

bool KeltoMainThreadDispatcher::Exists()
{
    return *s_Instance != nullptr;
}

void KeltoMainThreadDispatcher::Enqueue(Action<> i_Action)
{
    const std::scoped_lock lock(s_QueueLock);
    s_ExecutionQueue->push_back(std::move(i_Action));
}

void KeltoMainThreadDispatcher::Enqueue(Action<> i_Action, float i_Delay)
{
    Enqueue(runAfter(i_Delay, std::move(i_Action)));
}

void KeltoMainThreadDispatcher::Enqueue(Routine i_Routine)
{
    const auto routine = std::make_shared<Routine>(std::move(i_Routine));
    Enqueue(Action<>(this, [this, routine] { StartRoutine(std::move(*routine)); }));
}

void KeltoMainThreadDispatcher::FrameHook()
{
    const std::scoped_lock lock(s_QueueLock);
    while (!s_ExecutionQueue->empty()) {
        const Action<> action = std::move(s_ExecutionQueue->front());
        s_ExecutionQueue->pop_front();
        action();
    }
}

// A second dispatcher clears the registration; the first one takes it back when the scene has loaded.
void KeltoMainThreadDispatcher::CreateHook()
{
    if (Exists()) {
        s_Instance = nullptr;
        return;
    }
    s_Instance = this;
    Scenes::OnLoaded().Add(this, &KeltoMainThreadDispatcher::onSceneLoaded);
    if (Owner()->Parent() == Scenes::Root())
        Owner()->KeepAcrossScenes();
}

void KeltoMainThreadDispatcher::onSceneLoaded()
{
    if (!Exists())
        s_Instance = this;
}

}  // namespace MirvaneSDKSlim
