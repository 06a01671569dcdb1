/*
 * Exercises JsonReader on an object with one member of each supported kind, then on arrays of
 * objects, and finally on text produced by JsonWriter. The reader keeps the first problem it meets
 * and ignores later reads, so a caller can read all the members in a row and ask Ok() once at the
 * end.
 */
#include "foundation/content/JsonReader.h"

#include "foundation/content/JsonWriter.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace morsel;

namespace {

// BLUE is 7 rather than 1, which shows that the number itself is stored, not a position among the
// members.
enum class Colour : std::int32_t
{
    RED = 0,
    BLUE = 7,
};

// The defaults differ from what the tests read, so a field that was left alone can be told from
// one that was set.
struct Record
{
    std::int32_t count = -1;
    float rate = -1;
    bool open = false;
    std::string name = "unset";
    std::optional<std::string> note;
    Colour colour = Colour::RED;
    std::vector<std::int32_t> numbers;
    std::vector<std::string> words;
};

// No read is checked on its own; after a problem the remaining fields keep their defaults, so the
// record is complete only if the reader is still Ok.
Record ReadRecord(JsonReader& reader)
{
    Record record;
    reader.Read("count", record.count);
    reader.Read("rate", record.rate);
    reader.Read("open", record.open);
    reader.Read("name", record.name);
    reader.Read("note", record.note);
    reader.Read("colour", record.colour);
    reader.Read("numbers", record.numbers);
    reader.Read("words", record.words);
    return record;
}

TEST(JsonReaderTest, MembersAreReadByNameAndMissingOrNullOnesLeaveTheirField)
{
    // The members stand in another order than they are read in. "extra" is never asked for and
    // causes no problem, and the whole number 2 is accepted for a float.
    JsonReader reader(R"({"words": ["a", "b"], "colour": 7, "count": 3, "rate": 2, "open": true,
                          "name": "", "numbers": [1, -2], "extra": {"ignored": 1}, "note": null})");
    const Record record = ReadRecord(reader);
    ASSERT_TRUE(reader.Ok()) << reader.Problem();
    EXPECT_EQ(record.count, 3);
    EXPECT_EQ(record.rate, 2.0f);
    EXPECT_TRUE(record.open);
    EXPECT_EQ(record.name, "");
    EXPECT_EQ(record.note, std::nullopt) << "null reads as absent";
    EXPECT_EQ(record.colour, Colour::BLUE);
    EXPECT_EQ(record.numbers, (std::vector<std::int32_t>{1, -2}));
    EXPECT_EQ(record.words, (std::vector<std::string>{"a", "b"}));

    JsonReader empty("{}");
    const Record untouched = ReadRecord(empty);
    EXPECT_TRUE(empty.Ok());
    EXPECT_EQ(untouched.count, -1);
    EXPECT_EQ(untouched.name, "unset");
    EXPECT_EQ(untouched.note, std::nullopt);
}

TEST(JsonReaderTest, AnAbsentStringIsToldApartFromAnEmptyOne)
{
    JsonReader reader(R"({"note": ""})");
    std::optional<std::string> note;
    reader.Read("note", note);
    EXPECT_EQ(note, std::optional<std::string>(""));
}

TEST(JsonReaderTest, AMemberOfAnotherTypeIsTheProblemAndStopsTheRead)
{
    // Values are refused rather than converted: 2.5 is not cut to 2, 3000000000 exceeds the 32-bit
    // maximum of 2147483647 and is not wrapped, and true does not pass for 1 or the reverse. For a
    // list, a single wrong item is a problem of the whole member.
    const struct
    {
        const char* text;
        const char* problem;
    } cases[] = {
        {"", "not JSON"},
        {R"({"count": 1,)", "not JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"count": "3"})", "count is not a 32-bit integer"},
        {R"({"count": 2.5})", "count is not a 32-bit integer"},
        {R"({"count": 3000000000})", "count is not a 32-bit integer"},
        {R"({"count": true})", "count is not a 32-bit integer"},
        {R"({"rate": "fast"})", "rate is not a number"},
        {R"({"open": 1})", "open is not true or false"},
        {R"({"name": 4})", "name is not a string"},
        {R"({"note": false})", "note is not a string"},
        {R"({"colour": "BLUE"})", "colour is not a 32-bit integer"},
        {R"({"numbers": 1})", "numbers is not an array"},
        {R"({"numbers": [1, "2"]})", "numbers holds an item that is not a 32-bit integer"},
        {R"({"words": ["a", 2]})", "words holds an item that is not a string"},
    };
    for (const auto& c : cases) {
        JsonReader reader(c.text);
        ReadRecord(reader);
        EXPECT_FALSE(reader.Ok()) << c.text;
        EXPECT_EQ(reader.Problem(), c.problem) << c.text;
    }

    // "name" holds a valid string, yet its field stays as it was because "count" failed before it.
    JsonReader reader(R"({"count": "x", "name": "kept out"})");
    const Record record = ReadRecord(reader);
    EXPECT_EQ(record.name, "unset") << "reads after the first problem change nothing";
    EXPECT_EQ(reader.Problem(), "count is not a 32-bit integer") << "the first problem is the one kept";
}

TEST(JsonReaderTest, AWholeNumberWrittenWithAFractionOfZeroIsAnInteger)
{
    // The value decides, not the notation: 4.0 is whole and accepted, unlike 2.5 above.
    JsonReader reader(R"({"count": 4.0, "rate": 1})");
    const Record record = ReadRecord(reader);
    EXPECT_TRUE(reader.Ok());
    EXPECT_EQ(record.count, 4);
    EXPECT_EQ(record.rate, 1.0f);
}

TEST(JsonReaderTest, ItemsOfAnArrayAreReadInOrderAndAProblemNamesItsPath)
{
    JsonReader reader(R"({"Items": [{"count": 1}, {"count": 2}, {"count": "three"}, {"count": 4}]})");
    std::vector<std::int32_t> counts;
    reader.Require("Items");
    // The callback still runs to its end for the item that fails: the read leaves count at 0, and
    // that 0 is pushed. The fourth item is never visited. What a callback has collected is
    // therefore valid only while the reader is Ok.
    reader.ReadEach("Items", [&counts](JsonReader& item) {
        std::int32_t count = 0;
        item.Read("count", count);
        counts.push_back(count);
    });
    EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 2, 0})) << "the items after a problem are not read";
    EXPECT_EQ(reader.Problem(), "Items[2].count is not a 32-bit integer");

    JsonReader notObjects(R"({"Items": [{}, 3]})");
    // The callback reads nothing, so the complaint about the 3 comes from ReadEach itself.
    notObjects.ReadEach("Items", [](JsonReader&) {});
    EXPECT_EQ(notObjects.Problem(), "Items[1] is not an object");

    // An absent member is no problem for Read; Require is what makes it one.
    JsonReader missing("{}");
    missing.Require("Items");
    EXPECT_EQ(missing.Problem(), "Items is missing");
}

TEST(JsonReaderTest, WhatTheWriterWritesReadsBackMemberForMember)
{
    struct Entry
    {
        std::string id;
        std::int32_t amount;
    };
    JsonWriter writer;
    writer.Write("name", "Ada");
    writer.Write("count", 3);
    writer.Write("rate", 0.7f);
    writer.Write("open", true);
    writer.Write("colour", Colour::BLUE);
    writer.Write("words", std::vector<std::string>{"x", "y"});
    // Each entry gets a writer of its own, so the names written inside the callback land in that
    // entry's object.
    writer.WriteEach("entries", std::vector<Entry>{{"a", 1}, {"b", 2}},
                     [](JsonWriter& item, const Entry& entry) {
                         item.Write("id", entry.id);
                         item.Write("amount", entry.amount);
                     });
    EXPECT_EQ(writer.Text(), R"({"name":"Ada","count":3,"rate":0.7,"open":true,"colour":7,"words":["x","y"],)"
                             R"("entries":[{"id":"a","amount":1},{"id":"b","amount":2}]})")
        << "compact, in the order written, floats in their shortest form, enumerations as numbers";

    // ReadRecord does not ask for "entries", so that member is passed over. 0.7 reads back as
    // exactly the float that was written.
    JsonReader reader(writer.Text());
    const Record record = ReadRecord(reader);
    EXPECT_TRUE(reader.Ok());
    EXPECT_EQ(record.rate, 0.7f);
    EXPECT_EQ(record.colour, Colour::BLUE);
    EXPECT_EQ(record.name, "Ada");
}

TEST(JsonReaderTest, TextThatIsNotUtf8IsWrittenWithoutFailing)
{
    JsonWriter writer;
    // The byte FF never occurs in UTF-8. It is written as the replacement character U+FFFD, the
    // bytes EF BF BD, so the text stays readable JSON but does not come back byte for byte.
    writer.Write("name", std::string_view("Z\xFFoe"));
    JsonReader reader(writer.Text());
    std::string name;
    reader.Read("name", name);
    EXPECT_TRUE(reader.Ok());
    EXPECT_EQ(name, "Z\xEF\xBF\xBDoe");
}

} // namespace
