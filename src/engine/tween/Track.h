#pragma once

#include "engine/base/Curve.h"
#include "engine/base/SmallBlocks.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

/// The state behind a Tween handle: a motion, or the parts of a sequence, on a looping timeline.
class Track final : public Object {
public:
    Handle Target;
    Identifier Id;
    Motion Value;
    std::optional<Vec4> StartValue;

    float LoopSeconds = 0;
    float Delay = 0;
    int Loops = 1;
    eLoopType LoopType = eLoopType::Restart;
    eEase Ease = eEase::Unset;
    std::optional<Curve> EaseCurve;
    eTweenUpdate Update = eTweenUpdate::Normal;
    bool IsRelative = false;
    bool IsUnscaled = false;
    bool IsPaused = false;

    Action<> OnStart;
    Action<> OnUpdate;
    Action<> OnLoopComplete;
    Action<> OnComplete;
    Action<> OnKill;

    /// Where a sequence's Join puts the next part.
    float JoinTime = 0;

    bool IsAlive() const { return WeakHandle().IsAlive(); }
    float Duration() const;

    /// Tweens come and go many times a frame: their memory is kept for the next ones.
    static void* operator new(std::size_t i_Size);
    static void operator delete(void* i_Memory) noexcept;

    void AddPart(float i_At, std::unique_ptr<Track> i_Part);
    void Advance(float i_Seconds);
    void Goto(float i_Seconds);
    void Complete();
    void Kill();

private:
    enum class eCallbacks { Run, Skip };

    struct Part {
        float At;
        std::unique_ptr<Track> Content;
    };

    void seek(double i_Position, eCallbacks i_Callbacks);
    void begin();
    float eased(int i_Loop, float i_Fraction) const;
    void moveValue(int i_Loop, float i_Fraction);
    void moveParts(int i_Loop, float i_Fraction, eCallbacks i_Callbacks);
    void sweepParts(float i_Time, eCallbacks i_Callbacks);
    void rewindParts(float i_Time);
    void finish();
    void expire();

    std::vector<Part, SmallBlockAllocator<Part>> m_Parts;
    double m_Elapsed = 0;
    int m_Loop = 0;
    float m_PartsTime = 0;
    bool m_IsNested = false;
    bool m_HasBegun = false;
    bool m_IsAtEnd = false;
};

}  // namespace engine::tween
