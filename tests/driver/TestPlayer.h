#pragma once

#include "driver/Driver.h"
#include "engine/scene/SceneObject.h"

namespace driver {

/// A thrifty player: it claims plain rewards, never pays, never watches a video, and closes what else comes up. It
/// reads the scene to decide, and changes it by touches alone. Its goals throw Failure after ten minutes without
/// progress.
class TestPlayer {
public:
    /// Gets past the start of the game.
    explicit TestPlayer(Driver& io_Driver);

    /// Leaves any machine and answers all that is in the way.
    void ReachHall();
    void FinishTutorial();
    void Unlock(int i_Amount);
    /// Steps on the pad of an unlocked machine, and stays until the hall is gone.
    void EnterMachine(int i_Id);
    /// Unlocks the machine if need be, enters it, and taps to start.
    void StartStage(int i_Id);
    /// Goes on to buy its lines and its finish, and takes the plain reward. It starts no fever.
    void CompleteStage(int i_Id);
    /// Every unlock, and then every stage.
    void CompleteGame();
    /// Picks up what lies on the floor, until nothing does or a while has passed.
    void Sweep();
    /// False if it was interrupted.
    bool WalkTo(const engine::SceneObject& i_Object);

    /// Presses the thriftiest answer of a pop-up, if there is one.
    bool AnswerPopUp();
    /// Notes progress, which gives it ten more minutes.
    void Mark(const std::string& i_What);
    /// Lets time pass; throws Failure once progress is overdue.
    void Wait(double i_Seconds);
    /// A list of {"what", "at"}, in the driver's seconds. An "ad" is noted whenever an advertisement comes into view.
    const engine::Json& Marks() const { return m_Marks; }

private:
    void doNextChore();
    void visitMachine(int i_Id);
    void buy();
    void serve();
    void collect();
    void convert();
    /// Walks onto the pad and stays while the condition holds, but no longer than that.
    void work(const engine::SceneObject& i_Pad, double i_Seconds, const std::function<bool()>& i_While);
    void noteProgress();
    void noteAd();
    void note(const std::string& i_What);

    Driver& m_Driver;
    engine::Json m_Marks = engine::Json::Array();
    double m_LastProgress = 0;
    int m_Unlocked = 0;
    bool m_IsTutorialComplete = false;
    bool m_IsAdInView = false;
};

}  // namespace driver
