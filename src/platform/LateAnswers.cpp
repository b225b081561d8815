/*
 * Keeps actions with their due times and gives those that are due once a frame, in the Pointers
 * phase, in the order they were added.
 */
#include "platform/LateAnswers.h"

#include "engine/scene/Time.h"

#include <algorithm>

using engine::Time;

namespace platform {

void LateAnswers::Add(engine::Action<> i_Answer, float i_Seconds)
{
    m_Answers.push_back({Time::UnscaledNow() + i_Seconds, std::move(i_Answer)});
}

void LateAnswers::Run(engine::ePhase i_Phase)
{
    const auto isDue = [](const Answer& i_Answer) { return i_Answer.Due <= Time::UnscaledNow(); };
    if (i_Phase != engine::ePhase::Pointers || std::ranges::none_of(m_Answers, isDue))
        return;
    // An answer may call Add, which can reallocate m_Answers, so the loop walks a copy.
    const std::vector<Answer> answers = m_Answers;
    std::erase_if(m_Answers, isDue);
    for (const Answer& answer : answers)
        if (isDue(answer))
            engine::Guarded(answer.Give);
}

}  // namespace platform
