/*
 * Checks a CSV table that is read by column name and reports bad input with file, line and field.
 * Failures come at two stages: building the table rejects a wrong header, a row with too many
 * cells and a quote left open, while a bad cell goes unnoticed until a typed read asks for it. The
 * tests turn failures into message text and compare it, so the wording is part of what they check.
 */
#include "framework/checked_csv_table.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

enum class Element { Fire = 0, Water = 1, Wood = 2 };

}  // namespace

// A specialization has to stand in a namespace that encloses the primary template, so the unnamed
// namespace is closed before it and opened again after. It must also come before the first
// Enum<Element> read.
template <>
struct Tolm::Utils::EnumNames<Element> {
    static constexpr std::pair<Element, std::string_view> entries[] = {
        {Element::Fire, "Fire"}, {Element::Water, "Water"}, {Element::Wood, "Wood"}};
};

namespace {

// The message of the Failure that `read` throws, or "no failure".
template <class Read>
std::string FailureOf(Read read) {
    // Only Failure is caught; another exception type escapes and fails the test.
    try {
        read();
    } catch (const CheckedCsvTable::Failure& failure) {
        return failure.what();
    }
    return "no failure";
}

TEST(CheckedCsvTableTest, ReadsCellsByColumnNameInAnyColumnOrder) {
    // The list of names is in a different order from the header, and cells must still follow the
    // header. Row 0 gives its kind by name, row 1 by number: 2 is Wood.
    const CheckedCsvTable table("t.csv", "speed,note,kind,level\n2.5,,Water,7\n-1,hi,2,1\n",
                                {"level", "kind", "speed", "note"});
    ASSERT_EQ(table.RowCount(), 2u);
    EXPECT_EQ(table.Int(0, "level", 1, 10), 7);
    EXPECT_EQ(table.Enum<Element>(0, "kind"), Element::Water);
    EXPECT_EQ(table.Enum<Element>(1, "kind"), Element::Wood);
    EXPECT_FLOAT_EQ(table.Real(0, "speed", 0.0f, 10.0f), 2.5f);
    EXPECT_FLOAT_EQ(table.Real(1, "speed", -5.0f, 0.0f), -1.0f);
    EXPECT_EQ(table.Text(0, "note", true), "");
    EXPECT_EQ(table.Text(1, "note"), "hi");
}

TEST(CheckedCsvTableTest, AHeaderThatDoesNotNameTheColumnsExactlyFailsOnLineOne) {
    struct Case {
        const char* label;
        const char* text;
        std::string message;
    };
    const Case cases[] = {
        {"missing column", "id\n1\n", "d/t.csv:1: field 'hp': column missing from the header"},
        {"unknown column", "id,hp,extra\n1,2,3\n", "d/t.csv:1: field 'extra': unknown column"},
        {"column twice", "id,hp,id\n1,2,3\n", "d/t.csv:1: field 'id': column named twice"},
        {"header after blank lines", "\n\nid\n", "d/t.csv:3: field 'hp': column missing from the header"},
        {"no header", "\n\n", "d/t.csv: no header row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(FailureOf([&] { CheckedCsvTable("d/t.csv", c.text, {"id", "hp"}); }), c.message);
    }
}

TEST(CheckedCsvTableTest, ABadCellNamesFileLineAndField) {
    const CheckedCsvTable table("d/t.csv",
                                "n,name,x,kind\n"
                                "12a,a,1.5,Fire\n"      // line 2
                                "11,,lots,fire\n"       // line 3
                                "+3,b,inf,3\n"          // line 4
                                "1\n"                   // line 5
                                "2147483648,c,1,-1\n",  // line 6
                                {"n", "x", "kind", "name"});
    struct Case {
        const char* label;
        std::function<void()> read;
        std::string message;
    };
    // Text is parsed before the range is checked: 2147483648, one past the largest int32, is not a
    // whole number, while 11 parses and then fails the range 0..10. An infinite value parses as a
    // number and is refused by the range.
    const Case cases[] = {
        {"not a whole number", [&] { table.Int(0, "n", 0, 100); },
         "d/t.csv:2: field 'n': '12a' is not a whole number"},
        {"fraction", [&] { table.Int(0, "x", 0, 100); }, "d/t.csv:2: field 'x': '1.5' is not a whole number"},
        {"plus sign", [&] { table.Int(2, "n", 0, 100); }, "d/t.csv:4: field 'n': '+3' is not a whole number"},
        {"past int32", [&] { table.Int(4, "n", 0, 100); },
         "d/t.csv:6: field 'n': '2147483648' is not a whole number"},
        {"out of range", [&] { table.Int(1, "n", 0, 10); }, "d/t.csv:3: field 'n': '11' is not in 0..10"},
        {"not a number", [&] { table.Real(1, "x", 0, 10); }, "d/t.csv:3: field 'x': 'lots' is not a number"},
        {"infinite", [&] { table.Real(2, "x", 0, 10); }, "d/t.csv:4: field 'x': 'inf' is not in 0..10"},
        {"real out of range", [&] { table.Real(0, "x", 0, 0.5f); },
         "d/t.csv:2: field 'x': '1.5' is not in 0..0.5"},
        {"enum names are case-sensitive", [&] { table.Enum<Element>(1, "kind"); },
         "d/t.csv:3: field 'kind': 'fire' is not a known value"},
        {"enum number past the declared values", [&] { table.Enum<Element>(2, "kind"); },
         "d/t.csv:4: field 'kind': '3' is not a known value"},
        {"negative enum number", [&] { table.Enum<Element>(4, "kind"); },
         "d/t.csv:6: field 'kind': '-1' is not a known value"},
        {"empty cell", [&] { table.Text(1, "name"); }, "d/t.csv:3: field 'name': empty"},
        {"row cut short", [&] { table.Text(3, "x"); }, "d/t.csv:5: field 'x': missing"},
        {"a loader's own rule", [&] { table.Fail(3, "n", "too small"); }, "d/t.csv:5: field 'n': too small"},
        {"a whole-table rule", [&] { table.FailTable("n", "no row 9"); }, "d/t.csv: field 'n': no row 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(FailureOf(c.read), c.message);
    }
    EXPECT_EQ(table.Text(3, "x", true), "");  // a short row reads as empty where empty is allowed
}

TEST(CheckedCsvTableTest, ARowLongerThanTheHeaderFailsTheTable) {
    // A short row is let through, but an extra cell belongs to no column, so the constructor
    // itself throws.
    EXPECT_EQ(FailureOf([] {
                  CheckedCsvTable("d/t.csv", "id,hp\n1,2\n3,4,5\n", {"id", "hp"});
              }),
              "d/t.csv:3: 3 cells but the header names 2 columns");
}

TEST(CheckedCsvTableTest, QuotedLineBreaksKeepTheLinesOfLaterRowsRight) {
    const CheckedCsvTable table("d/t.csv",
                                "id,text\r\n"
                                "1,\"two\nlines\"\r\n"           // lines 2-3
                                "\r\n"                           // line 4, blank
                                "2,\"a, \"\"quoted\"\" one\"\n"  // line 5
                                "x,\"three\n\nlines\"\n",        // lines 6-8
                                {"id", "text"});
    ASSERT_EQ(table.RowCount(), 3u);
    EXPECT_EQ(table.Line(0), 2);
    EXPECT_EQ(table.Line(1), 5);
    EXPECT_EQ(table.Line(2), 6);
    EXPECT_EQ(table.Text(0, "text"), "two\nlines");
    EXPECT_EQ(table.Text(1, "text"), "a, \"quoted\" one");
    EXPECT_EQ(FailureOf([&] { table.Int(2, "id", 0, 9); }),
              "d/t.csv:6: field 'id': 'x' is not a whole number");
}

}  // namespace

namespace {

TEST(CheckedCsvTableTest, AQuoteNeverClosedNamesTheLineItOpenedOn) {
    // The open quote swallows the rest of the text, so the end of the file would say nothing about
    // where the mistake is.
    EXPECT_EQ(FailureOf([] { CheckedCsvTable("d/t.csv", "id,text\n1,ok\n2,\"runs on\n3,to the end\n", {"id", "text"}); }),
              "d/t.csv:3: a quote opened on line 3 is never closed");
    // A closed quote holding line breaks is fine.
    EXPECT_EQ(FailureOf([] { CheckedCsvTable("d/t.csv", "id,text\n1,\"a\nb\"\n", {"id", "text"}); }), "no failure");
}

TEST(CheckedCsvTableTest, AByteOrderMarkIsSkippedAndInvalidUtf8IsRefusedWithItsLine) {
    // The constructor accepts the broken bytes in rows 1 and 2; they are refused on read, and row
    // 0 stays usable.
    const CheckedCsvTable table("d/t.csv", "\xEF\xBB\xBFid,text\n1,caf\xC3\xA9\n2,bad\xFF\n3,\xC0\xAF\n", {"id", "text"});
    EXPECT_EQ(table.Int(0, "id", 0, 9), 1);  // the first header is "id", not BOM + "id"
    EXPECT_EQ(table.Text(0, "text"), "caf\xC3\xA9");
    // Bytes are counted from 1: after b, a and d the bad byte is the fourth.
    EXPECT_EQ(FailureOf([&] { table.Text(1, "text"); }),
              "d/t.csv:3: field 'text': 'bad\\xff' holds invalid UTF-8 at byte 4");
    EXPECT_EQ(FailureOf([&] { table.Text(2, "text"); }),  // an overlong '/'
              "d/t.csv:4: field 'text': '\\xc0\\xaf' holds invalid UTF-8 at byte 1");
}

// The limit counts characters before escaping: the long header cell at the end uses ESC, three
// more and 76 of its h's to reach 80.
TEST(CheckedCsvTableTest, MessagesQuoteAtMostEightyCharactersWithControlBytesEscaped) {
    const std::string huge(100'000, '7');
    // The joined text is a temporary that is gone after this declaration, so the table must itself
    // hold what later reads need.
    const CheckedCsvTable table("d/t.csv", "id,text\n" + huge + ",x\n\"a\x01\tb\",\n\"\xE2\x82\xAC\xFF\",\n" +
                                               std::string(200, '\x7f') + ",\n",
                                {"id", "text"});
    EXPECT_EQ(FailureOf([&] { table.Int(0, "id", 0, 9); }),
              "d/t.csv:2: field 'id': '" + std::string(80, '7') + "...' is not a whole number");
    EXPECT_EQ(FailureOf([&] { table.Int(1, "id", 0, 9); }), "d/t.csv:3: field 'id': 'a\\x01\\tb' is not a whole number");
    // The euro sign takes three bytes and is shown whole, so the bad byte is number 4. Encoding is
    // checked before the number is parsed.
    EXPECT_EQ(FailureOf([&] { table.Int(2, "id", 0, 9); }),
              "d/t.csv:4: field 'id': '\xE2\x82\xAC\\xff' holds invalid UTF-8 at byte 4");
    const std::string message = FailureOf([&] { table.Real(3, "id", 0, 9); });
    // An escaped byte takes four characters, so 80 of them make 320 and the rest of the message
    // fits under 400.
    EXPECT_LT(message.size(), 400u) << message;
    EXPECT_EQ(message.find('\x7f'), std::string::npos);
    // An unknown header is text from the file and is quoted the same way.
    EXPECT_EQ(FailureOf([] { CheckedCsvTable("d/t.csv", "id,\x1b[2J" + std::string(500, 'h') + "\n", {"id"}); }),
              "d/t.csv:1: field '\\x1b[2J" + std::string(76, 'h') + "...': unknown column");
}

}  // namespace
