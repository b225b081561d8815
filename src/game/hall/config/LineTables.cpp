/*
 * Builds line levels from ranges, curves, a gradient and clips, and checks tables read from Json.
 * Each generate first calls that of its base, which creates the entries, and then fills in its own
 * fields. A level's place is its Fraction, which serves as the input to the gradient and the
 * curves. The level numbers must therefore be set before anything else is derived.
 */
#include "game/hall/config/LineTables.h"

#include "engine/base/Json.h"

using namespace engine;

namespace {

float along(Vec2 i_Range, const Curve& i_Curve, float i_Fraction)
{
    // The curve bends the progress between the ends: a range of 1 to 3 with a curve value of 0.5
    // gives 2.
    return Lerp(i_Range.x, i_Range.y, i_Curve.Evaluate(i_Fraction));
}

}  // namespace

float LineTableBase::Fraction(int i_Level) const
{
    // With an Amount of 5, level 2 lies at 2 / 4 = 0.5.
    return InverseLerp(0, static_cast<float>(Amount - 1), static_cast<float>(i_Level));
}

template <class Line>
void LineTable<Line>::generate()
{
    // Replaces all entries, so values set earlier are lost.
    Data.assign(Amount, {});
    for (int level = 0; level < Amount; ++level)
        Data[level].m_Level = level;
    setColors();
}

template <class Line>
void LineTable<Line>::setColors()
{
    for (Line& line : Data) {
        line.m_Color = ColorGradient.Evaluate(Fraction(line.m_Level));
        // at() throws when a level has no clip.
        line.m_Sound = AudioClips.at(line.m_Level);
    }
}

template <class Line>
void LineTable<Line>::Check(const Json& i_Json) const
{
    // Amount and the clips matter here only if the entries are still to be generated.
    if (Data.empty()) {
        i_Json.Expect(Amount > 0, "Amount", "must be above 0 where Data is left out");
        i_Json.Expect(std::ssize(AudioClips) >= Amount, "AudioClips", "must have a clip for each of Amount levels");
    }
    for (int level = 0; level < std::ssize(Data); ++level)
        i_Json.Expect(Data[level].m_Level == level, "Data", "must list the levels in order, from 0");
}

template <class Line>
void SwingTable<Line>::generate()
{
    LineTable<Line>::generate();
    setSpeeds();
}

template <class Line>
void SwingTable<Line>::setSpeeds()
{
    // The base depends on the template parameter, so its members are found only through this->.
    for (Line& line : this->Data) {
        line.m_Speed = along(SpeedRange, SpeedCurve, this->Fraction(line.m_Level));
        line.m_Sound = this->AudioClips.at(line.m_Level);
    }
}

void PendulumTable::generate()
{
    // Not virtual: without this call there would be no entries for the loop to fill.
    SwingTable::generate();
    for (auto& line : Data) {
        line.m_LineLength = along(LengthRange, LengthCurve, Fraction(line.m_Level));
        line.m_MaxAngle = along(MaxAngleRange, MaxAngleCurve, Fraction(line.m_Level));
    }
}

void LogoTable::Check(const Json& i_Json) const
{
    LineTable::Check(i_Json);
    const auto hasPath = [](const auto& i_Line) { return i_Line.K > 0 && i_Line.M > 0; };
    // Generated entries would keep K and M at 0, so logos must be listed. The empty test is needed
    // because all_of holds for an empty list.
    i_Json.Expect(!Data.empty() && std::ranges::all_of(Data, hasPath), "Data", "must list levels with K and M above 0");
    i_Json.Expect(GlobalPeriod > 0, "GlobalPeriod", "must be above 0");
}

void DiameterTable::Check(const Json& i_Json) const
{
    LineTable::Check(i_Json);
    // Counts the levels that will exist after loading, whether listed or generated.
    const auto levels = Data.empty() ? Amount : std::ssize(Data);
    i_Json.Expect(std::ssize(Offsets) >= levels, "Offsets", "must have an entry for each level");
    i_Json.Expect(std::ssize(Speeds) >= levels, "Speeds", "must have an entry for each level");
}

// The template bodies are in this source file, so other sources link against these instances. A
// table with a new line type needs its own entry here.
template struct LineTable<Project::Level2Namespace::LineData>;
template struct LineTable<Project::Level3Namespace::LineData>;
template struct LineTable<Project::Level5Namespace::LineData>;
template struct LineTable<Project::Level6Namespace::LineData>;
template struct SwingTable<Project::Level2Namespace::LineData>;
template struct SwingTable<Project::Level6Namespace::LineData>;
