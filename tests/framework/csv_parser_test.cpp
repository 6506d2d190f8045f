/*
 * Checks how CSV text becomes rows of cells, and how those rows become typed records. ParseCSV
 * does the splitting, and Deserialize matches the header cells to the fields that CSV_RECORD lists
 * and converts each cell to its field's type. DeserializeIdValue reads the other layout, where
 * each row names one field of a single record. Bad input leaves through CSVParser::Error, whose
 * kind, row and field tell the caller where the text went wrong.
 */
#include "framework/csv_parser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/capturing_log_sink.h"

namespace {

using ::testing::ElementsAre;

struct Stat {
    int id = 0;
    int hp = 0;
};
CSV_RECORD(Stat, id, hp)

struct Named {
    // The default of -1 shows which fields were never written. Two names differ only in case, to
    // test exact matching.
    int maxhp = -1;
    int MaxHP = -1;
    int cardid = -1;
};
CSV_RECORD(Named, maxhp, MaxHP, cardid)

enum class Kind { Melee = 0, Range = 1 };

}  // namespace

// An explicit specialisation has to be declared in a namespace that encloses its template, so the
// unnamed namespace is closed before it and opened again after it.
template <>
struct Tolm::Utils::EnumNames<Kind> {
    static constexpr std::pair<Kind, std::string_view> entries[] = {{Kind::Melee, "Melee"}, {Kind::Range, "Range"}};
};

namespace {

// Holds one field for each kind of conversion. Defaults such as "keep" make it visible when an
// empty cell left its field alone.
struct Mixed {
    int level = 0;
    float speed = 0.0f;
    int64_t big = 0;
    bool on = false;
    Kind kind = Kind::Melee;
    std::string name = "keep";
    std::vector<int> ids;
    std::vector<std::string> tags;
};
CSV_RECORD(Mixed, level, speed, big, on, kind, name, ids, tags)

class Hidden {
public:
    int Value() const { return value_; }

private:
    int value_ = 0;
    // Stands inside the class because the field is private; the records above use CSV_RECORD
    // outside theirs.
    CSV_RECORD_FRIEND(Hidden, value_)
};

TEST(CSVParserTest, ReadsOneRecordPerDataRow) {
    std::vector<Stat> stats = CSVParser::Deserialize<Stat>("id,hp\n1,10\n2,20");
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].id, 1);
    EXPECT_EQ(stats[0].hp, 10);
    EXPECT_EQ(stats[1].id, 2);
    EXPECT_EQ(stats[1].hp, 20);
}

TEST(CSVParserTest, HeaderOnlyGivesNoRecordsAndNoTextIsAnArgumentError) {
    EXPECT_TRUE(CSVParser::Deserialize<Stat>("id,hp\r\n").empty());
    // Blank lines add no row, so this text has not even a header, unlike the header-only text
    // above, which is valid and gives an empty result.
    try {
        (void)CSVParser::Deserialize<Stat>("\n\n");
        FAIL() << "no header row must be refused";
    } catch (const CSVParser::Error& error) {
        EXPECT_EQ(error.kind, CSVParser::ErrorKind::Argument);
    }
}

TEST(CSVParserTest, NormalisedHeadersMatchLowerCaseFieldsOnly) {
    // The header cells become "maxhp" and "cardid": case, the space and the underscore are
    // dropped. The field names are not changed in this way, so MaxHP cannot be reached from "Max
    // HP".
    std::vector<Named> rows = CSVParser::Deserialize<Named>("Max HP,card_id\n7,9\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].maxhp, 7);
    EXPECT_EQ(rows[0].MaxHP, -1);  // field names match exactly; "Max HP" is not "MaxHP"
    EXPECT_EQ(rows[0].cardid, 9);
}

TEST(CSVParserTest, QuotingAndCellBoundaries) {
    struct Case {
        const char* label;
        const char* text;
        CSVParser::Rows rows;
    };
    // Position decides what an empty cell does: "a,b," gives two cells, but "a,,b" gives three. In
    // the text ab"c,d" the quote opens after ab, so the comma belongs to the cell and the result
    // is the single cell abc,d.
    const Case cases[] = {
        {"trailing empty cell dropped", "a,b,", {{"a", "b"}}},
        {"inner empty cell kept", "a,,b", {{"a", "", "b"}}},
        {"blank lines and CR LF add no row", "a\r\n\r\n\nb\r\n", {{"a"}, {"b"}}},
        {"quoted comma and line break kept", "\"x,y\nz\",w", {{"x,y\nz", "w"}}},
        {"backslash n becomes a line feed", "\"one\\ntwo\"", {{"one\ntwo"}}},
        {"doubled and escaped quotes", "\"say \"\"hi\"\" \\\"now\\\"\"", {{"say \"hi\" \"now\""}}},
        {"quote then separator gives no extra cell", "\"a\",b\n", {{"a", "b"}}},
        {"quoted empty cell kept", "\"\",b", {{"", "b"}}},
        {"quote inside an unquoted cell keeps its start", "ab\"c,d\"", {{"abc,d"}}},
        {"lone CR ends a row", "a\rb", {{"a"}, {"b"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(CSVParser::ParseCSV(c.text), c.rows);
    }
    // With ';' as the separator a comma is ordinary text, so "b,c" stays one cell.
    EXPECT_EQ(CSVParser::ParseCSV("a;b,c", ';'), (CSVParser::Rows{{"a", "b,c"}}));
}

TEST(CSVParserTest, ReportsTheLineOnWhichEachRowStarts) {
    std::vector<int> lines;
    CSVParser::Rows rows = CSVParser::ParseCSV("h1,h2\r\n\r\n\"multi\nline\",x\nlast,y\n", ',', &lines);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_THAT(lines, ElementsAre(1, 3, 5));
}

TEST(CSVParserTest, ConvertsEachFieldTypeAndLeavesEmptyCellsAlone) {
    const char* text =
        "level,speed,big,on,kind,name,ids,tags\n"
        "3.7,3,2.5,True,Range,,\"1,2,3\",\"a,,b\"\n"
        "2.5,0.25,9000000000,false,1,bob,,\n";
    std::vector<Mixed> rows = CSVParser::Deserialize<Mixed>(text);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].level, 4);          // whole-number column with a point: nearest integer
    EXPECT_EQ(rows[0].speed, 3.0f);
    EXPECT_EQ(rows[0].big, 2);            // 2.5 -> 2, ties to even
    EXPECT_TRUE(rows[0].on);
    EXPECT_EQ(rows[0].kind, Kind::Range);
    EXPECT_EQ(rows[0].name, "keep");      // empty cell: field keeps its default
    // The quotes keep the commas within one cell, and the array conversion then splits that cell.
    // An empty piece is kept in a string array, as in the tags below, but is a Format error in an
    // int array.
    EXPECT_THAT(rows[0].ids, ElementsAre(1, 2, 3));
    EXPECT_THAT(rows[0].tags, ElementsAre("a", "", "b"));
    // A tie goes to the even number in an int column too: 2.5 gives 2, while 3.7 above gives 4.
    EXPECT_EQ(rows[1].level, 2);
    EXPECT_EQ(rows[1].speed, 0.25f);
    // Too large for 32 bits, so the value must be read as a 64-bit integer all the way.
    EXPECT_EQ(rows[1].big, 9000000000);
    EXPECT_FALSE(rows[1].on);
    EXPECT_EQ(rows[1].kind, Kind::Range);  // a number in digits is the enum value
    EXPECT_EQ(rows[1].name, "bob");
    EXPECT_TRUE(rows[1].ids.empty());      // the row ends before these columns
}

TEST(CSVParserTest, FillsPrivateFieldsDeclaredInsideTheClass) {
    std::vector<Hidden> rows = CSVParser::Deserialize<Hidden>("value_\n5\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Value(), 5);
}

TEST(CSVParserTest, BadInputEndsTheCallWithAnErrorNamingRowAndField) {
    struct Case {
        const char* label;
        const char* text;
        CSVParser::ErrorKind kind;
        int row;
        const char* field;
    };
    // Data rows count from 1 without the header, so "abc" in the second one reports row 2. Header
    // errors belong to no data row and report row 0 with an empty field. A number outside the
    // range of int is a Format error instead of wrapping round.
    const Case cases[] = {
        {"text in an int column", "level\n1\nabc\n", CSVParser::ErrorKind::Format, 2, "level"},
        {"enum names are case-sensitive", "kind\nrange\n", CSVParser::ErrorKind::Format, 1, "kind"},
        {"empty piece of an int array", "ids\n\"1,,2\"\n", CSVParser::ErrorKind::Format, 1, "ids"},
        {"integer overflow", "level\n99999999999\n", CSVParser::ErrorKind::Format, 1, "level"},
        {"not a bool", "on\nyes\n", CSVParser::ErrorKind::Format, 1, "on"},
        {"header twice", "level,level\n1,2\n", CSVParser::ErrorKind::DuplicateKey, 0, ""},
        {"header equal to an earlier normalised key", "Max HP,maxhp\n1,2\n", CSVParser::ErrorKind::DuplicateKey,
         0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            (void)CSVParser::Deserialize<Mixed>(c.text);
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test.
            ADD_FAILURE() << "expected an error";
        } catch (const CSVParser::Error& error) {
            EXPECT_EQ(error.kind, c.kind);
            EXPECT_EQ(error.row, c.row);
            EXPECT_EQ(error.field, c.field);
        }
    }
}

// `other` has no row in the tables below, so its 42 must survive.
struct Settings {
    int speed = 0;
    std::string name;
    int other = 42;
};
CSV_RECORD(Settings, speed, name, other)

TEST(CSVParserTest, IdValueTableFillsNamedFieldsAndLogsMisses) {
    platform::CapturingLogSink log;
    // The row with an empty id is passed over without an error.
    Settings settings = CSVParser::DeserializeIdValue<Settings>("key,value\nspeed  ,5\nname,abc\n,ignored\n");
    EXPECT_EQ(settings.speed, 5);  // trailing spaces of the id are ignored
    EXPECT_EQ(settings.name, "abc");
    EXPECT_EQ(settings.other, 42);
    // The message is about a field that no row named; the field keeps its default and the call
    // still succeeds.
    EXPECT_THAT(log.Messages(platform::LogLevel::Info), ElementsAre("Miss other"));

    // The last two arguments are the zero-based columns of the id and of the value. With 1 and 0,
    // "7,speed" is read as speed = 7.
    Settings swapped = CSVParser::DeserializeIdValue<Settings>("v,k\n7,speed\n", 1, 0);
    EXPECT_EQ(swapped.speed, 7);
}

TEST(CSVParserTest, IdValueTableRefusesDuplicateIdsAndShortRows) {
    try {
        (void)CSVParser::DeserializeIdValue<Settings>("key,value\nspeed,1\nspeed,2\n");
        ADD_FAILURE() << "duplicate id must be refused";
    } catch (const CSVParser::Error& error) {
        EXPECT_EQ(error.kind, CSVParser::ErrorKind::DuplicateKey);
    }
    // Column 2 would be the third cell, but the rows have two, so the id cannot be read.
    try {
        (void)CSVParser::DeserializeIdValue<Settings>("key,value\nspeed,1\n", 2, 1);
        ADD_FAILURE() << "a row without the id column must be refused";
    } catch (const CSVParser::Error& error) {
        EXPECT_EQ(error.kind, CSVParser::ErrorKind::Index);
    }
}

}  // namespace
