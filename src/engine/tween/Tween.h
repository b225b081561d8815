#pragma once

#include "engine/base/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Curve;

BOOST_DEFINE_ENUM_CLASS(eLoopType, Restart, Yoyo, Incremental)
/// When in the frame a tween advances; a manual one only by tween::AdvanceManual.
BOOST_DEFINE_ENUM_CLASS(eTweenUpdate, Normal, Late, Fixed, Manual)

namespace tween {

class Track;

/// Any value that a tween can move. A float fills all four places, so it also serves as a uniform scale.
struct Quantity {
    Vec4 Raw;

    Quantity(float i_Value) : Raw(i_Value) {}
    Quantity(const Vec2& i_Value) : Raw(i_Value, 0, 0) {}
    Quantity(const Vec3& i_Value) : Raw(i_Value, 0) {}
    Quantity(const Vec4& i_Value) : Raw(i_Value) {}
    Quantity(const Color& i_Value) : Raw(i_Value.ToVec4()) {}

    template <class T>
    T As() const
    {
        if constexpr (std::is_same_v<T, float>)
            return Raw.x;
        else if constexpr (std::is_same_v<T, Color>)
            return Color::From(Raw);
        else
            return T(Raw);
    }
};

/// A tag shared by tweens that are killed together: a number, a text or an object.
struct Identifier {
    std::variant<std::monostate, int, std::string, Handle> Value;

    Identifier() = default;
    Identifier(int i_Number) : Value(i_Number) {}
    Identifier(std::string i_Text) : Value(std::move(i_Text)) {}
    Identifier(const char* i_Text) : Value(std::string(i_Text)) {}
    Identifier(const Object* i_Object) : Value(i_Object->WeakHandle()) {}
    bool operator==(const Identifier&) const = default;
};

/// A handle to a tween, which plays by itself from the next tween update on. Every operation on an empty handle, or on
/// that of an ended tween, does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(Track* i_Track);

    Tween Ease(eEase i_Ease) const;
    Tween Ease(const Curve& i_Curve) const;
    Tween Delay(float i_Seconds) const;
    /// -1 loops for ever; 0 plays once, like 1.
    Tween Loops(int i_Count, eLoopType i_Type = eLoopType::Restart) const;
    /// The end value is an offset from the start value.
    Tween Relative(bool i_IsRelative = true) const;
    /// Gives the start value, and applies it at once.
    Tween From(const Quantity& i_Start) const;
    Tween Id(Identifier i_Id) const;
    Tween Unscaled(bool i_IgnoresTimeScale = true) const;
    Tween UpdateIn(eTweenUpdate i_Update) const;

    Tween OnStart(Action<> i_Callback) const;
    Tween OnUpdate(Action<> i_Callback) const;
    Tween OnLoopComplete(Action<> i_Callback) const;
    Tween OnComplete(Action<> i_Callback) const;
    /// Runs whenever the tween ends, after its completion too, unless its target was destroyed.
    Tween OnKill(Action<> i_Callback) const;

    /// It has been neither killed nor completed.
    bool IsActive() const { return m_Track != nullptr; }
    bool IsPlaying() const;
    /// Of all loops together, without the delay.
    float Duration() const;

    void Pause() const;
    void Play() const;
    /// Jumps to that time past the delay without running callbacks.
    void Goto(float i_Seconds) const;
    /// Leaves the value where it is. The parts of a sequence end only with it.
    void Kill() const;
    /// Jumps to the end value, runs OnComplete, and ends. Callbacks inside a sequence, and that of a delayed call, are
    /// skipped. An endless tween is only killed.
    void Complete() const;

protected:
    friend class Sequence;
    Ref<Track> m_Track;
};

/// Tweens and callbacks on one timeline. Set a tween's delay and loops before adding it.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// It dies with its owner, which counts as its target.
    explicit Sequence(const Object* i_Owner);

    /// At the present end.
    const Sequence& Append(const Tween& i_Tween) const;
    /// Together with what was last appended.
    const Sequence& Join(const Tween& i_Tween) const;
    const Sequence& Insert(float i_At, const Tween& i_Tween) const;
    const Sequence& AppendInterval(float i_Seconds) const;
    const Sequence& AppendCallback(Action<> i_Callback) const;
    /// A time beyond the present end lengthens the sequence.
    const Sequence& InsertCallback(float i_At, Action<> i_Callback) const;
};

/// How a tween reads, blends and writes its value.
struct Motion {
    std::function<Vec4()> Read;
    std::function<void(const Vec4&)> Write;
    Vec4 End;
    /// From start, end and eased fraction to the value; empty for the straight line.
    std::function<Vec4(const Vec4&, const Vec4&, float)> Blend;
};

/// The tween dies with its target, which must not be null.
Tween Start(const Object* i_Target, Motion i_Motion, float i_Seconds);

/// Moves a value from what the getter gives when the tween starts to play.
template <class T, class Getter, class Setter>
Tween To(const Object* i_Target, Getter i_Get, Setter i_Set, const T& i_End, float i_Seconds)
{
    return Start(i_Target,
                 {[i_Get] { return Quantity(static_cast<T>(i_Get())).Raw; },
                  [i_Set](const Vec4& i_Value) { i_Set(Quantity(i_Value).As<T>()); }, Quantity(i_End).Raw},
                 i_Seconds);
}

/// Moves a property: `tween::Property<&Image::FillAmount, &Image::SetFillAmount>(image, 1.f, 0.3f)`. With the methods
/// as template arguments, the motion holds one pointer and needs no memory of its own.
template <auto Get, auto Set, class Class>
Tween Property(Class* i_Target, const std::remove_cvref_t<std::invoke_result_t<decltype(Get), Class*>>& i_End,
               float i_Seconds)
{
    using Value = std::remove_cvref_t<std::invoke_result_t<decltype(Get), Class*>>;
    return To(
        i_Target, [i_Target] { return (i_Target->*Get)(); },
        [i_Target](const Value& i_Value) { (i_Target->*Set)(i_Value); }, i_End, i_Seconds);
}

/// Hands a number running between the two ends to the callback.
Tween Value(const Object* i_Owner, float i_From, float i_To, float i_Seconds, Action<float> i_Apply);

/// Ignores the time scale unless told `Unscaled(false)`.
Tween DelayedCall(const Object* i_Owner, float i_Seconds, Action<> i_Callback);

template <class Owner, class Class>
Tween DelayedCall(Owner* i_Owner, float i_Seconds, void (Class::*i_Method)())
{
    return DelayedCall(i_Owner, i_Seconds, Action<>(i_Owner, i_Method));
}

void KillTarget(const Object* i_Target);
void CompleteTarget(const Object* i_Target);
void KillId(const Identifier& i_Id);
/// Spares the tweens whose identifier is one of these numbers.
void KillAll(const std::vector<int>& i_SparedIds = {});
void AdvanceManual(float i_Seconds);
int ActiveCount();

}  // namespace tween

using tween::Sequence;
using tween::Tween;

}  // namespace engine

namespace tween = engine::tween;
