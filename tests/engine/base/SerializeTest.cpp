/*
 * Reads JSON into two small described structs and writes it back, then feeds in broken texts to
 * check the messages. The nesting of lamps in a room shows how a fault's path is built up through
 * lists and members.
 */
#include "engine/base/Serialize.h"
#include "engine/base/Errors.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

BOOST_DEFINE_ENUM_CLASS(eMood, Calm, Angry)

struct Lamp {
    float Period = 0.1f;
    Color Tint;
    Vec2 Size;
    eMood Mood = eMood::Calm;

    // Run on the values read, so a rule can name its key and the message gets the full path, as in
    // Lamps[1].Period.
    void Check(const Json& i_Json) const { i_Json.Expect(Period > 0, "Period", "must be above 0"); }
};
// The order of this list is the order of keys in the output.
BOOST_DESCRIBE_STRUCT(Lamp, (), (Period, Tint, Size, Mood))

struct Room {
    int Floor = 2;
    std::vector<Lamp> Lamps;
};
BOOST_DESCRIBE_STRUCT(Room, (), (Floor, Lamps))

}  // namespace

TEST(SerializeTest, ReadsOverDefaultsAndWritesInDescribedOrder)
{
    // Floor and Period are absent and keep their defaults. The mood is read by name but written as
    // its number, and a colour without alpha comes back with FF.
    const auto room = FromJson<Room>(Json::Parse(R"({"Lamps":[{"Mood":"Angry","Size":[1,2.5],"Tint":"#FF4F9A"}]})"));
    EXPECT_EQ(ToJson(room).Dump(),
              R"({"Floor":2,"Lamps":[{"Period":0.1,"Tint":"#FF4F9AFF","Size":[1.0,2.5],"Mood":1}]})");
}

TEST(SerializeTest, AFaultNamesFileKeyAndRule)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Flor":1})", "room.json: Flor: is not a known key"},
        {R"({"Floor":1.5})", "room.json: Floor: must be a whole number"},
        {R"({"Floor":3000000000})", "room.json: Floor: must fit in 32 bits"},
        {R"({"Lamps":[{},{"Period":0}]})", "room.json: Lamps[1].Period: must be above 0"},
        {R"({"Lamps":[{"Size":[1]}]})", "room.json: Lamps[0].Size: must be a list of 2 numbers"},
        {R"({"Lamps":[{"Mood":7}]})", "room.json: Lamps[0].Mood: must be one of Calm Angry"},
        {"[]", "room.json: must be an object"},
        {"{", "room.json: is not JSON"}};
    for (const auto& [text, message] : cases) {
        try {
            FromJson<Room>(Json::Parse(text, "room.json"));
            // Without this, a text accepted by mistake would pass unnoticed.
            ADD_FAILURE() << "accepted " << text;
        } catch (const DataError& error) {
            // Compares just the start, which leaves room for further detail after the rule.
            EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
        }
    }
}
