/*
 * Tests saving objects as XML, cloning them that way, and the text report made from an exception.
 * The sample types describe their members to Boost, and these descriptions decide what is written
 * and read. Missing input gives no value, whereas a damaged document or one of another type
 * throws.
 */
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "tools/helpers/diagnostics/ExceptionExtensions.h"
#include "tools/helpers/xml/Clone.h"

using namespace engine;
using namespace KeltoXMLSerializationExtensions;

namespace sample {

BOOST_DEFINE_ENUM_CLASS(eShape, Round, Sharp)

struct Knot {
    Vec2 At;
    eShape Shape = eShape::Round;
};
BOOST_DESCRIBE_STRUCT(Knot, (), (At, Shape))

class Rope {
public:
    std::string Label;
    std::vector<Knot> Knots;
    std::optional<Color> Tint;

    bool IsTaut() const { return m_IsTaut; }
    void SetIsTaut(bool i_IsTaut) { m_IsTaut = i_IsTaut; }
    int Pull() { return ++m_Pulls; }
    // The parameter type brings a comma and angle brackets into the signature; the report must
    // still name the method plainly as "Where".
    static StackFrame Where(std::pair<int, int>) { return StackFrame::Here(); }

private:
    bool m_IsTaut = false;
    int m_Pulls = 0;

    // IsTaut and SetIsTaut are described as a public pair, which carries the private flag into a
    // clone. m_Pulls is described as private and stays behind.
    BOOST_DESCRIBE_CLASS(Rope, (), (Label, Knots, Tint, IsTaut, SetIsTaut, Pull), (), (m_Pulls))
};

// The second base supplies a source and a stack trace, which the report prints in place of the
// values it has for a plain exception.
struct Snapped : std::runtime_error, ExceptionOrigin {
    Snapped() : runtime_error("snapped"), ExceptionOrigin{"Ropes", "at Pull"} {}
};

}  // namespace sample

using namespace sample;
using XmlTest = EngineTest;

TEST_F(XmlTest, WritesUtf16BehindItsByteOrderMark)
{
    const std::vector<std::string> list{"a<∞"};
    EXPECT_EQ(XMLSerialize_ToString(list), u"\uFEFF<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
                                           u"<ArrayOfString>\n  <string>a&lt;∞</string>\n</ArrayOfString>\n");
    // The mark FF FE is followed by "<" as 3C 00, so the low byte comes first. The length 4 is
    // given because the text contains a zero.
    EXPECT_TRUE(AsText(*XMLSerialize_ToArray(list)).starts_with(std::string_view("\xFF\xFE<\0", 4)));
    EXPECT_FALSE(XMLSerialize_ToString(0));
    EXPECT_FALSE(XMLDeserialize_ToObject<Knot>(u""));
}

TEST_F(XmlTest, CloneCopiesWhatIsPublicExactlyAndNothingElse)
{
    Rope rope;
    // XML readers turn a plain CR LF into LF, and text of nothing but white space is easily
    // dropped, so this label shows whether both survive.
    rope.Label = " \r\n ";
    // One third and -1e-20 come back equal only if enough digits are written.
    rope.Knots = {{{1.f / 3, -1e-20f}, eShape::Sharp}, {}};
    rope.Tint = Color::Hex(0x123456);
    rope.SetIsTaut(true);
    rope.Pull();

    Rope copy = *ObjectExtensions::Clone<Rope>(&rope);
    EXPECT_EQ(copy.Label, rope.Label);
    ASSERT_EQ(copy.Knots.size(), 2);
    EXPECT_EQ(copy.Knots[0].At, rope.Knots[0].At);
    EXPECT_EQ(copy.Knots[0].Shape, eShape::Sharp);
    EXPECT_EQ(copy.Tint, rope.Tint);
    EXPECT_TRUE(copy.IsTaut());
    // The original has been pulled once. A copied counter would make this 2.
    EXPECT_EQ(copy.Pull(), 1);
    EXPECT_FALSE(ObjectExtensions::Clone<Rope>(static_cast<Rope*>(nullptr)));
}

TEST_F(XmlTest, RefusesDamagedDocumentsAndOtherTypes)
{
    // In turn: elements left open, a number followed by a letter, and a name that the enum does
    // not have.
    for (const auto* damaged :
         {u"<Knot><At><x>1</x>", u"<Knot><At><x>1m</x></At></Knot>", u"<Knot><Shape>Flat</Shape></Knot>"})
        EXPECT_THROW(XMLDeserialize_ToObject<Knot>(damaged), DataError);
    EXPECT_THROW(XMLDeserialize_ToObject<Knot>(u"<Rope/>"), std::bad_cast);
}

TEST_F(XmlTest, FilesGoBelowTheDataFolders)
{
    const TempFolder folder;
    DataFolder::SetPath(folder.Path() + "/save");
    Assets::SetFolder(folder.Path() + "/assets");
    // Saving takes the folder before the file name, but loading below takes the file name first.
    // Both are strings, so a mix-up would compile.
    XMLSerialize_AndSaveToPersistentDataPath(Knot{{1, 2}}, "knots", "first.xml");
    XMLSerialize_AndSaveToDataPath(Knot{{3, 4}}, "", "second.xml");

    EXPECT_EQ(XMLDeserialize_AndLoadFrom<Knot>(folder.Path() + "/save/knots/first.xml").value().At, Vec2(1, 2));
    EXPECT_EQ(XMLDeserialize_AndLoadFromDataPath<Knot>("second.xml", "").value().At, Vec2(3, 4));
    // The file exists but holds a Knot. Loading it as a Rope gives no value, where reading from a
    // string throws.
    EXPECT_FALSE(XMLDeserialize_AndLoadFromPersistentDataPath<Rope>("first.xml", "knots"));
    EXPECT_FALSE(XMLDeserialize_AndLoadFromPersistentDataPath<Knot>("second.xml", ""));
    // The folder named here is the file saved above, so it cannot be created.
    EXPECT_THROW(XMLSerialize_AndSaveToDataPath(Knot{}, "second.xml", "inside a file"), DataError);
}

TEST_F(XmlTest, AnExceptionReportShowsThePlaceTheInnerExceptionAndTheInformation)
{
    std::string report;
    try {
        try {
            throw std::range_error("too long");
        } catch (...) {
            // This has to be called inside the catch block, since it stores the exception being
            // handled as the inner one.
            std::throw_with_nested(Snapped());
        }
    } catch (const std::exception& error) {
        report = ExceptionExtensions::ToLogString(error, Rope::Where({}), Knot{{1, 2}});
    }
    // The inner exception has no origin of its own, so its type name stands as the source and its
    // trace is empty. In the object, At shows as "{ }" on the first line and gets its own line
    // with x and y.
    EXPECT_EQ(report, "Exception Location:\r\n   Namespace: sample\r\n   Class Name: Rope\r\n   Method Name: Where\r\n"
                      "Exception Information:\r\n   Message: snapped\r\n   Source: Ropes\r\n\r\n"
                      "Stack Trace: \r\n at Pull\r\n\r\n"
                      "   \r\nInner Exception Info:\r\n"
                      "      Message: too long\r\n      Source: std.range_error\r\n      Stack Trace: \r\n"
                      "Additional Object Info\r\n   At={ }  Shape=Round\r\n  At: x=1       y=2\r\n");
}
