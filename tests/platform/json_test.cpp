/*
 * Takes records through JSON text and back, then feeds the reader text that is broken, too deep,
 * out of range or of the wrong shape. The records at the top are registered by macro, which
 * supplies the field names used as keys. FromJsonText makes a new record from text, whereas
 * ReadJsonInto updates an existing one from a parsed value. The rule behind most of the tests is
 * that failure comes back as an error value and leaves the target as it was.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// The defaults are mostly non-zero so that a field left alone can be told from one that was reset
// to zero.
struct Card {
  std::string ID = "0";
  int Rarity = 0;
  float Attack = 1.5f;
  bool IsNew = true;
};
// The order of the names here is the order of the keys in the written text.
PLATFORM_JSON_RECORD(Card, ID, Rarity, Attack, IsNew)

// Field order deliberately not alphabetical: the text must follow the declaration.
struct Wrapper {
  std::vector<Card> items;
  std::string zName = "deck";
  int aCount = 3;
};
// A registered record can hold a list of another registered record, which is how Card ends up
// nested in the deck's text.
PLATFORM_JSON_RECORD(Wrapper, items, zName, aCount)

class ShelfItem {
 public:
  ShelfItem() = default;
  ShelfItem(int id, int star) : id_(id), star_(star) {}
  int id() const { return id_; }
  int star() const { return star_; }
  // The friend form sits inside the class because the fields are private. The keys are the member
  // names as written, trailing underscore included.
  PLATFORM_JSON_RECORD_FRIEND(ShelfItem, id_, star_)

 private:
  int id_ = -1;
  int star_ = 1;
};

TEST(JsonTest, RecordsAreWrittenCompactInDeclarationOrder) {
  Wrapper deck;
  deck.items = {Card{"7", 2, 3.0f, false}, Card{}};
  EXPECT_EQ(ToJsonText(deck),
            R"({"items":[{"ID":"7","Rarity":2,"Attack":3.0,"IsNew":false},)"
            R"({"ID":"0","Rarity":0,"Attack":1.5,"IsNew":true}],"zName":"deck","aCount":3})");
  EXPECT_EQ(ToJsonText(ShelfItem(4, 5)), R"({"id_":4,"star_":5})");
  // Floats in their shortest form, which reads back to the same float.
  Card card{"1", 0, 0.1f, true};
  EXPECT_EQ(ToJsonText(card), R"({"ID":"1","Rarity":0,"Attack":0.1,"IsNew":true})");
  // Covers values without an exact binary form, the largest finite float and the smallest
  // subnormal, where a short decimal form is easiest to get wrong.
  for (float value : {0.1f, 1.0f / 3.0f, -1234.5678f, 3.4028235e38f, 1e-45f}) {
    card.Attack = value;
    // If parsing failed, value_or would supply a Card whose Attack is 1.5, which is none of the
    // listed values, so the failure still shows as a mismatch.
    EXPECT_EQ(FromJsonText<Card>(ToJsonText(card)).value_or(Card{}).Attack, value) << ToJsonText(card);
  }
  EXPECT_EQ(ToJsonText(Wrapper{{}, "", 0}), R"({"items":[],"zName":"","aCount":0})");
}

TEST(JsonTest, ReadingBackGivesEqualValues) {
  Wrapper deck;
  deck.items = {Card{"12", 5, 0.1f, false}};
  deck.aCount = -4;
  Result<Wrapper> back = FromJsonText<Wrapper>(ToJsonText(deck));
  ASSERT_TRUE(back.ok()) << back.error().message;
  ASSERT_EQ(back->items.size(), 1u);
  EXPECT_EQ(back->items[0].ID, "12");
  EXPECT_EQ(back->items[0].Attack, 0.1f);  // the float survives the double in the text
  EXPECT_FALSE(back->items[0].IsNew);
  EXPECT_EQ(back->aCount, -4);

  // The keys come in the opposite order to the declaration, because reading goes by name and not
  // by position.
  Result<ShelfItem> item = FromJsonText<ShelfItem>(R"({"star_":3,"id_":9})");
  ASSERT_TRUE(item.ok());
  EXPECT_EQ(item->id(), 9);
  EXPECT_EQ(item->star(), 3);
}

TEST(JsonTest, MissingFieldsKeepTheirDefaults) {
  Result<Card> card = FromJsonText<Card>(R"({"Rarity":4,"Unknown":"ignored"})");
  ASSERT_TRUE(card.ok());
  EXPECT_EQ(card->ID, "0");
  EXPECT_EQ(card->Rarity, 4);
  EXPECT_EQ(card->Attack, 1.5f);
  EXPECT_TRUE(card->IsNew);

  // Reading into an existing object keeps what it holds for every absent field.
  Card existing{"55", 1, 9.0f, false};
  // Dereferencing the parse result is fine for a literal known to be valid; the Status then tells
  // whether its fields fitted.
  ASSERT_TRUE(ReadJsonInto(*ParseJson(R"({"Rarity":2})"), existing).ok());
  EXPECT_EQ(existing.ID, "55");
  EXPECT_EQ(existing.Rarity, 2);
  EXPECT_EQ(existing.Attack, 9.0f);
  EXPECT_FALSE(existing.IsNew);

  Result<Wrapper> empty = FromJsonText<Wrapper>("{}");
  ASSERT_TRUE(empty.ok());
  EXPECT_TRUE(empty->items.empty());
  EXPECT_EQ(empty->zName, "deck");
}

TEST(JsonTest, InvalidTextIsAnErrorValue) {
  // Covers empty and blank text, unclosed brackets, a missing value, a cut-off word, extra text
  // after a complete value, single quotes and bytes that are not UTF-8. Both the plain parse and
  // the typed read must refuse them.
  const char* bad[] = {"", "   ", "{", R"({"ID":})", "[1,2", "nul", R"({"ID":"7"} trailing)", "{'ID':'7'}",
                       "\xff\xfe"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    Result<Json> json = ParseJson(text);
    ASSERT_FALSE(json.ok());
    EXPECT_EQ(json.error().code, ErrorCode::Parse);
    EXPECT_FALSE(json.error().message.empty());
    EXPECT_FALSE(FromJsonText<Card>(text).ok());
  }
}

TEST(JsonTest, NumbersBeyondRangeAndDeepNestingAreErrorValuesNotAborts) {
  // A parser that recurses once per bracket could exhaust the stack at 100,000 levels, which no
  // caller can catch. The depth limit must turn this into an ordinary parse error.
  const std::string deepArrays = std::string(100'000, '[') + std::string(100'000, ']');
  const std::string deepObjects = [] {
    std::string text;
    for (int i = 0; i < 300; ++i) text += R"({"a":)";
    return text + "1" + std::string(300, '}');
  }();
  // With no closing brackets the text is wrong in two ways, and the depth must still be handled
  // before the missing end is reached.
  const std::string unclosedDeep = std::string(100'000, '[');
  const std::string cases[] = {"1e400", "-1e400", R"({"ID":"1","Rarity":1e400})", "[1e99999]",
                               deepArrays,  deepObjects, unclosedDeep};
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 40));
    Result<Json> json = ParseJson(text);
    ASSERT_FALSE(json.ok());
    EXPECT_EQ(json.error().code, ErrorCode::Parse);
    EXPECT_FALSE(FromJsonText<Card>(text).ok());
  }
  // The limit itself is readable; brackets inside strings do not count.
  EXPECT_TRUE(ParseJson(std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']')).ok());
  // One level past kMaxJsonDepth fails while the limit itself passes, so the bound is inclusive.
  EXPECT_FALSE(ParseJson(std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']')).ok());
  // The string holds 1000 brackets and then an escaped quote. A depth scan that took the escaped
  // quote for the end of the string would lose track of what lies inside it.
  EXPECT_TRUE(ParseJson("[\"" + std::string(1000, '[') + "\\\"\"]").ok());
}

// A number is accepted if the field can represent it, so 3.0 fits an int but 3.5 does not. The
// integer limits are tried exactly and one step beyond. Plain narrowing would hide some of these:
// 18446744073709551615 would become -1, and 4294967297 in the list below would become 1. Types are
// not mixed either, so 1 is no bool and true is no number.
TEST(JsonTest, NumericFieldsRefuseValuesTheirTypeCannotHold) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {R"({"Rarity":3})", true},          {R"({"Rarity":3.0})", true},       {R"({"Rarity":-2147483648})", true},
      {R"({"Rarity":3.5})", false},       {R"({"Rarity":1e10})", false},     {R"({"Rarity":2147483648})", false},
      {R"({"Rarity":-2147483649})", false}, {R"({"Rarity":18446744073709551615})", false},
      {R"({"Rarity":"3"})", false},       {R"({"Rarity":true})", false},     {R"({"Attack":1e39})", false},
      {R"({"Attack":-1e39})", false},     {R"({"Attack":3.4e38})", true},    {R"({"Attack":2})", true},
      {R"({"IsNew":1})", false},          {R"({"Attack":"1"})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Result<Card> card = FromJsonText<Card>(c.text);
    EXPECT_EQ(card.ok(), c.ok) << (card.ok() ? "" : card.error().message);
  }
  // Inside a list too: one bad number spoils the list.
  EXPECT_FALSE(FromJsonText<Wrapper>(R"({"items":[{"Rarity":1},{"Rarity":4294967297}]})").ok());
}

TEST(JsonTest, AValueOfTheWrongShapeIsAnErrorAndLeavesTheTargetAlone) {
  // In the first text ID is valid and Rarity is not. A reader that stored fields as it went could
  // already have replaced "keep" by the time it failed.
  const char* cases[] = {R"({"ID":"9","Rarity":"two"})", R"([{"ID":"9"}])", "5", "null"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    Card card{"keep", 1, 2.0f, false};
    Status status = ReadJsonInto(*ParseJson(text), card);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().code, ErrorCode::Parse);
    EXPECT_EQ(card.ID, "keep");  // no half-read record
  }
  // One bad element spoils the whole list, and the record keeps everything it had.
  Wrapper wrapper;
  wrapper.aCount = 77;
  // The second element's ID is a number, not a string. The valid aCount and the valid first
  // element must be dropped along with it.
  EXPECT_FALSE(ReadJsonInto(*ParseJson(R"({"aCount":1,"items":[{"ID":"1"},{"ID":2}]})"), wrapper).ok());
  EXPECT_EQ(wrapper.aCount, 77);
  EXPECT_TRUE(wrapper.items.empty());
}

// The fallback decides the wanted type: "name" asked for with a number gives the number 5, and
// asked for with text gives "Ann".
TEST(JsonTest, JsonFieldFallsBackWhenMissingOrOfAnotherType) {
  Json json = *ParseJson(R"({"gold":12,"name":"Ann","list":[1,2]})");
  EXPECT_EQ(JsonField(json, "gold", 0), 12);
  EXPECT_EQ(JsonField(json, "missing", 5), 5);
  EXPECT_EQ(JsonField(json, "name", 5), 5);
  EXPECT_EQ(JsonField(json, "name", "none"), "Ann");
  EXPECT_EQ(JsonField(json, "gold", "none"), "none");
  // The type is spelled out because it cannot be deduced from an empty {}.
  EXPECT_EQ(JsonField<std::vector<int>>(json, "list", {}), (std::vector<int>{1, 2}));
  // An array has no named fields, so the lookup falls back instead of failing.
  EXPECT_EQ(JsonField(Json::array(), "gold", -1), -1);
}

TEST(JsonTest, DumpingInvalidUtf8DoesNotThrow) {
  Json json = Json::object();
  // The byte 0xff cannot occur in UTF-8. What it turns into is left open; the test asks just that
  // dumping returns.
  json["name"] = std::string("ab\xff");
  EXPECT_NO_THROW((void)DumpJson(json));
  // The second argument is the indent width per level; without it the output is compact.
  EXPECT_EQ(DumpJson(*ParseJson(R"({"a":[1,{"b":true}]})"), 1), "{\n \"a\": [\n  1,\n  {\n   \"b\": true\n  }\n ]\n}");
}

}  // namespace
}  // namespace platform
