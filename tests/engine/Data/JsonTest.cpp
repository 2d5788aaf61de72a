/*
 * Checks the JSON parser and writer: bad text gives no value but an error, good text gives the
 * same record as the library's own parser, and output is compact and keeps member order. Most
 * checks compare written text, which covers nesting, order and numbers at once.
 */
#include <gtest/gtest.h>

#include "engine/Data/Json.h"

namespace Engine {
namespace {

TEST(Json, BadTextGivesNoRecord) {
  for (const char* text : {"", "   ", "{", "[1,]", "nul", "{\"a\":1} trailing", "{'a':1}", "\"unterminated",
                           "{\"a\":01}", "\xff\xfe"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseJson(text).has_value());
    std::string error;
    // The overload that reports must agree with the one that does not, and must say something.
    EXPECT_FALSE(ParseJson(text, error).has_value());
    EXPECT_FALSE(error.empty());
  }
}

TEST(Json, ErrorSaysWhere) {
  std::string error;
  ASSERT_FALSE(ParseJson("{\"a\": 1,\n \"b\": }", error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

TEST(Json, NestingDeeperThanAHundredIsNoRecord) {
  // The outer object is level one, so a depth of 3 adds two arrays: {"a":[[]],"b":1}.
  const auto nested = [](std::size_t i_Depth) {
    return "{\"a\":" + std::string(i_Depth - 1, '[') + std::string(i_Depth - 1, ']') + ",\"b\":1}";
  };
  EXPECT_TRUE(ParseJson(nested(100)).has_value());
  std::string error;
  EXPECT_FALSE(ParseJson(nested(101), error).has_value());
  EXPECT_EQ(error, "nested more than 100 levels deep");
}

TEST(Json, BuildsTheRecordTheParserWould) {
  for (const char* text :
       {R"({"a":{"b":[1,{"c":2},[]],"d":{}},"e":[[3],{"f":[4,5]}],"g":"x"})", R"({"k":1,"j":2,"k":{"z":3}})",
        R"([18446744073709551615,-1,0,1.5e3,true,null,"é"])", R"("just a text")", "7"}) {
    SCOPED_TRACE(text);
    const auto value = ParseJson(text);
    ASSERT_TRUE(value.has_value());
    // Comparing with the library's parser also settles the repeated key and the largest unsigned
    // 64-bit number.
    EXPECT_EQ(ToCompactJson(*value), ToCompactJson(Json::parse(text)));
  }
  const auto numbers = ParseJson("[18446744073709551615,-1,2.0]");
  ASSERT_TRUE(numbers.has_value());
  EXPECT_TRUE((*numbers)[0].is_number_unsigned());
  EXPECT_TRUE((*numbers)[1].is_number_integer() && !(*numbers)[1].is_number_unsigned());
  // Text such as 2.0 stays a float although its value is whole.
  EXPECT_TRUE((*numbers)[2].is_number_float());
}

TEST(Json, KeepsMemberOrderAndWritesCompactly) {
  const auto value = ParseJson(R"({ "zeta": 1, "alpha": [true, null, 2.5], "mid": {"y": "t", "x": -3} })");
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(ToCompactJson(*value), R"({"zeta":1,"alpha":[true,null,2.5],"mid":{"y":"t","x":-3}})");

  // A record built by hand keeps insertion order too: b stays before a.
  Json record;
  record["b"] = 1;
  record["a"] = "text";
  EXPECT_EQ(ToCompactJson(record), R"({"b":1,"a":"text"})");
}

TEST(Json, InvalidUtf8IsWrittenNotThrown) {
  Json record;
  record["name"] = std::string("ab\xff");
  std::string text;
  EXPECT_NO_THROW(text = ToCompactJson(record));
  // The bad byte becomes the three bytes of U+FFFD, so the output is valid UTF-8 and parses again.
  EXPECT_EQ(text, "{\"name\":\"ab\xEF\xBF\xBD\"}");
  EXPECT_TRUE(ParseJson(text).has_value());
}

}  // namespace
}  // namespace Engine
