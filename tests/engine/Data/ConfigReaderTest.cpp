/*
 * Checks that JSON settings turn into typed values, and that a bad field leaves the caller's
 * variable alone while the reader records a message with the file and the path of the field. Most
 * tests parse a literal, wrap it in a reader, read into variables that start at a known value, and
 * then look at both the variables and the error. Errors met by a child reader show up in its
 * parent, so one check at the end covers nested objects too. The last test loads files through the
 * asset root, which it sets and puts back.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/Core/MathTypes.h"
#include "engine/Data/Assets.h"
#include "engine/Data/ConfigReader.h"
#include "engine/Math/AnimationCurve.h"
#include "engine/Math/Color.h"
#include "engine/Math/Gradient.h"
#include "engine/Tween/Ease.h"
#include "tests/support/TempDir.h"

namespace Engine {
namespace {

// A parse failure is recorded without ending the test, since a function that returns a value
// cannot use the ASSERT macros. The empty object lets the caller go on.
Json Parse(const char* i_Text) {
  auto json = ParseJson(i_Text);
  EXPECT_TRUE(json.has_value()) << i_Text;
  return json.value_or(Json::object());
}

TEST(ConfigReader, ReadsPresentFieldsAndKeepsDefaultsForAbsentOnes) {
  // Big lies beyond the 32-bit limit of 2147483647, and Ratio is a whole number read into a float.
  // Both must be accepted.
  const Json json = Parse(R"({
    "Flag": true, "Count": 7, "Big": 9000000000, "Speed": 2.5, "Ratio": 3, "Name": "dart",
    "Tint": "#ff000080", "Shade": [0.5, 0.25, 1], "Offset": [1, 2], "Spot": [1, 2, 3],
    "Sizes": [1, 2, 3], "Names": ["a", "b"], "Flags": [true, false],
    "Dart": {"Life": 4.5}, "Ease": "InOutQuad"
  })");
  ConfigReader reader(json, "config/gameplay.json");

  // The variables for absent fields start at values other than zero, false or empty, so a read
  // that resets them would be noticed.
  bool flag = false, missingFlag = true;
  int count = 0, missingCount = 42;
  long long big = 0;
  float speed = 0.f, ratio = 0.f;
  std::string name, missingName = "keep";
  Color tint, shade;
  Vector2 offset(0.f);
  // Starts at 9 so that the last check can tell a z written as 0 from a z left alone when a list
  // of two numbers is read.
  Vector3 spot(0.f), flatSpot(9.f);
  std::vector<int> sizes;
  std::vector<std::string> names;
  std::vector<bool> flags;
  double life = 0.0, missingLife = 1.5;
  Ease ease = Ease::Linear;

  reader.Read("Flag", flag);
  reader.Read("NoFlag", missingFlag);
  reader.Read("Count", count);
  reader.Read("NoCount", missingCount);
  reader.Read("Big", big);
  reader.Read("Speed", speed);
  reader.Read("Ratio", ratio);
  reader.Read("Name", name);
  reader.Read("NoName", missingName);
  reader.Read("Tint", tint);
  reader.Read("Shade", shade);
  reader.Read("Offset", offset);
  reader.Read("Spot", spot);
  reader.Read("Offset", flatSpot);
  reader.Read("Sizes", sizes);
  reader.Read("Names", names);
  reader.Read("Flags", flags);
  ConfigReader dart = reader.Child("Dart");
  dart.Read("Life", life);
  // A child that is not there is no error: reads from it simply keep their defaults.
  reader.Child("NoSuchChild").Read("Life", missingLife);
  reader.Read("Ease", ease);

  // Several fields above were absent, and the reader is still fine: only a field that is present
  // but wrong counts.
  EXPECT_TRUE(reader.Ok()) << reader.Error();
  EXPECT_TRUE(flag);
  EXPECT_TRUE(missingFlag);
  EXPECT_EQ(count, 7);
  EXPECT_EQ(missingCount, 42);
  EXPECT_EQ(big, 9000000000LL);
  EXPECT_FLOAT_EQ(speed, 2.5f);
  EXPECT_FLOAT_EQ(ratio, 3.f);
  EXPECT_EQ(name, "dart");
  EXPECT_EQ(missingName, "keep");
  // The last two hex digits are the alpha: 80 is 128. Without a fourth part, as in the list form
  // of the next check, alpha is 1.
  EXPECT_EQ(tint, Color::FromRgba8(255, 0, 0, 128));
  EXPECT_EQ(shade, Color(0.5f, 0.25f, 1.f, 1.f));
  EXPECT_EQ(offset, Vector2(1.f, 2.f));
  EXPECT_EQ(spot, Vector3(1.f, 2.f, 3.f));
  EXPECT_EQ(flatSpot, Vector3(1.f, 2.f, 0.f));
  EXPECT_EQ(sizes, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(flags, (std::vector<bool>{true, false}));
  EXPECT_DOUBLE_EQ(life, 4.5);
  EXPECT_DOUBLE_EQ(missingLife, 1.5);
  EXPECT_EQ(ease, Ease::InOutQuad);
  EXPECT_TRUE(reader.Has("Dart"));
  EXPECT_FALSE(reader.Has("Nope"));
}

// Each bad field keeps its default and its message names the file and the field's path.
TEST(ConfigReader, WrongTypesKeepTheDefaultAndNameFileAndField) {
  // Each row has a single fault, and the whole message is compared. The value 1e39 fits a double
  // but not a float, whose largest value is about 3.4e38, so it tests the range rather than the
  // type.
  struct Case {
    const char* json;
    std::string expected;
  } cases[] = {
      {R"({"DartLife": "long"})", "config/gameplay.json: field 'DartLife' must be a number"},
      {R"({"DartLife": 1e39})",
       "config/gameplay.json: field 'DartLife' must be a number within the float range"},
      {R"({"Count": 2.5})", "config/gameplay.json: field 'Count' must be a 32-bit integer"},
      {R"({"Count": 3000000000})", "config/gameplay.json: field 'Count' must be a 32-bit integer"},
      {R"({"Flag": 1})", "config/gameplay.json: field 'Flag' must be true or false"},
      {R"({"Tint": "red"})",
       "config/gameplay.json: field 'Tint' must be a colour \"#rrggbb\", \"#rrggbbaa\" or [r,g,b(,a)]"},
      {R"({"Sizes": [1, "two", 3]})", "config/gameplay.json: field 'Sizes[1]' must be a 32-bit integer"},
      {R"({"Sizes": 4})", "config/gameplay.json: field 'Sizes' must be a list of a 32-bit integer"},
      {R"({"Dart": {"Speed": [1]}})", "config/gameplay.json: field 'Dart.Speed' must be a number"},
      {R"({"Dart": 5})", "config/gameplay.json: field 'Dart' must be an object"},
      {R"({"Tint": [1, 1, -1e39]})",
       "config/gameplay.json: field 'Tint' must be a colour \"#rrggbb\", \"#rrggbbaa\" or [r,g,b(,a)]"},
      {R"({"Curve": [[0, 1], {"t": 1}]})",
       "config/gameplay.json: field 'Curve[1]' must be a curve key {\"t\",\"v\",\"in\",\"out\"} or [t,v]"},
      {R"({"Fade": {"colors": [["#fff", 0]]}})",
       "config/gameplay.json: field 'Fade.colors[0]' must be a [color, time] pair"},
      {R"({"Curve": [{"t": 0, "v": 1, "out": 1e39}]})",
       "config/gameplay.json: field 'Curve[0]' must be a curve key {\"t\",\"v\",\"in\",\"out\"} or [t,v]"},
      {R"({"Fade": {"alphas": [[1, 1e39]]}})",
       "config/gameplay.json: field 'Fade.alphas[0]' must be a [alpha, time] pair"},
      {R"({"Fade": {"mode": "smooth"}})",
       "config/gameplay.json: field 'Fade.mode' must be \"blend\" or \"fixed\""},
      {R"({"Ease": "Smooth"})",
       "config/gameplay.json: field 'Ease' must be an easing name such as \"InOutQuad\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const Json json = Parse(c.json);
    ConfigReader reader(json, "config/gameplay.json");
    // The starting values differ from anything a row offers, so even a partial write shows.
    float dartLife = 3.f, speed = 1.f;
    int count = 5;
    bool flag = true;
    Color tint = Color::Blue();
    std::vector<int> sizes{9};
    // Curves and gradients are compared by sampling: a constant curve gives 2 at any time, and a
    // gradient with one red key gives red.
    AnimationCurve curve = AnimationCurve::Constant(2.f);
    Gradient fade({{Color::Red(), 0.f}}, {});
    Ease ease = Ease::OutBack;
    // The same reads serve all rows, because fields that a row leaves out add no error.
    reader.Read("DartLife", dartLife);
    reader.Read("Count", count);
    reader.Read("Flag", flag);
    reader.Read("Tint", tint);
    reader.Read("Sizes", sizes);
    // When Dart is the number 5, the error comes from asking for the child. The read that follows
    // must neither replace it nor touch the speed.
    reader.Child("Dart").Read("Speed", speed);
    reader.Read("Curve", curve);
    reader.Read("Fade", fade);
    reader.Read("Ease", ease);

    EXPECT_FALSE(reader.Ok());
    EXPECT_EQ(reader.Error(), c.expected);
    EXPECT_FLOAT_EQ(dartLife, 3.f);
    EXPECT_FLOAT_EQ(speed, 1.f);
    EXPECT_EQ(count, 5);
    EXPECT_TRUE(flag);
    EXPECT_EQ(tint, Color::Blue());
    // In the row with "two" the first element is fine, but the list must stay {9} and not become
    // {1}: a list is taken whole or not at all.
    EXPECT_EQ(sizes, std::vector<int>{9});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.f);
    EXPECT_EQ(fade.Evaluate(0.5f), Color::Red());
    EXPECT_EQ(ease, Ease::OutBack);
  }
}

// Both fields are wrong. The child's fault is met first and must not be replaced by the later one
// in the parent.
TEST(ConfigReader, KeepsTheFirstErrorAcrossChildren) {
  const Json json = Parse(R"({"A": {"x": "no"}, "B": "no"})");
  ConfigReader reader(json, "f.json");
  float x = 0.f, b = 0.f;
  reader.Child("A").Read("x", x);
  reader.Read("B", b);
  EXPECT_EQ(reader.Error(), "f.json: field 'A.x' must be a number");

  const Json list = Parse("[1, 2]");
  // A root that is not an object is already an error at construction, before any field is read.
  EXPECT_EQ(ConfigReader(list, "f.json").Error(), "f.json: must be a JSON object");
}

TEST(ConfigReader, CurvesFromKeysOrLinearPairs) {
  const Json json = Parse(R"({
    "Keys": [{"t": 0, "v": 0, "out": 2}, {"t": 2, "v": 0, "in": 0}],
    "Pairs": [[0, 0], [1, 10], [3, 0]],
    "Step": [{"t": 0, "v": 1, "out": "inf"}, {"t": 1, "v": 5}]
  })");
  ConfigReader reader(json, "c.json");
  AnimationCurve keys, pairs, step;
  reader.Read("Keys", keys);
  reader.Read("Pairs", pairs);
  reader.Read("Step", step);
  ASSERT_TRUE(reader.Ok()) << reader.Error();
  // Halfway along a cubic Hermite segment, the start slope adds 0.125 x length x slope: 0.125 x 2
  // x 2 = 0.5. Both values and the end slope are 0 and add nothing.
  EXPECT_NEAR(keys.Evaluate(1.f), 0.5f, 1e-5f);
  // Pairs join with straight lines.
  EXPECT_NEAR(pairs.Evaluate(0.5f), 5.f, 1e-5f);
  // From 10 at time 1 to 0 at time 3 the line falls by 5 a second: 5 at time 2 and 2.5 at time
  // 2.5.
  EXPECT_NEAR(pairs.Evaluate(2.f), 5.f, 1e-5f);
  EXPECT_NEAR(pairs.Evaluate(2.5f), 2.5f, 1e-5f);
  // JSON has no infinity, so the slope is written as the text "inf". It holds the value 1 until
  // the next key instead of easing towards 5.
  EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 1.f);
}

TEST(ConfigReader, GradientsAndListsOfThem) {
  const Json json = Parse(R"({
    "Fade": {"colors": [["#ff0000", 0], [[0, 0, 1], 1]], "alphas": [[1, 0], [0, 1]]},
    "Steps": [{"colors": [["#00ff00", 0.5]], "mode": "fixed"}, {}]
  })");
  ConfigReader reader(json, "g.json");
  Gradient fade;
  std::vector<Gradient> steps;
  reader.Read("Fade", fade);
  reader.Read("Steps", steps);
  ASSERT_TRUE(reader.Ok()) << reader.Error();
  // Colour and alpha have separate keys and blend separately: halfway between red and blue gives
  // 0.5 of each, and alpha from 1 to 0 also gives 0.5.
  const Color mid = fade.Evaluate(0.5f);
  EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
  EXPECT_NEAR(mid.b, 0.5f, 1e-5f);
  EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
  // Stops the test on a wrong size, because the next lines index the list.
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].Mode(), GradientMode::Fixed);
  EXPECT_EQ(steps[0].Evaluate(0.9f), Color::Green());
  // An empty object is a valid gradient and gives white.
  EXPECT_EQ(steps[1].Evaluate(0.3f), Color::White());
}

TEST(ConfigReader, LoadConfigFileNamesTheFileAndTheFault) {
  // The root is shared by the whole process, so it is kept here and put back at the end.
  const auto previous = Assets::Root();
  Testing::TempDir dir;
  Assets::SetRoot(dir.Path());
  Testing::WriteFile(dir.Path() / "good.json", R"({"a": 1})");
  Testing::WriteFile(dir.Path() / "bad.json", "{\"a\": 1,\n\"b\" 2}");

  std::string error;
  const auto good = LoadConfigFile("good.json", error);
  ASSERT_TRUE(good.has_value());
  EXPECT_EQ((*good)["a"], 1);

  EXPECT_FALSE(LoadConfigFile("bad.json", error).has_value());
  // A reverse search limited to position 0 tests whether the message starts with this text.
  EXPECT_EQ(error.rfind("bad.json: ", 0), 0u) << error;
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;

  EXPECT_FALSE(LoadConfigFile("missing.json", error).has_value());
  EXPECT_EQ(error.rfind("missing.json: cannot read", 0), 0u) << error;
  Assets::SetRoot(previous);
}

}  // namespace
}  // namespace Engine
