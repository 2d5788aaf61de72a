/*
 * Runs a table of strings through the hex colour parser, which accepts '#' followed by six or
 * eight digits in either case and rejects the malformed, empty and null rows.
 */
#include <gtest/gtest.h>

#include "engine/Math/Color.h"

namespace Engine {
namespace {

TEST(Color, FromHex) {
  struct Case {
    const char* text;
    bool ok;
    Color expected;
  } cases[] = {
      {"#ff8000", true, Color::FromRgba8(255, 128, 0)},
      {"#FF8000", true, Color::FromRgba8(255, 128, 0)},
      {"#00000080", true, Color::FromRgba8(0, 0, 0, 128)},
      {"ff8000", false, {}},
      {"#ff800", false, {}},
      {"#ff80000", false, {}},
      {"#ff80zz", false, {}},
      {"#", false, {}},
      {"", false, {}},
      {nullptr, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text != nullptr ? c.text : "null");
    // Starts from a grey that no row expects, so a failed parse that had already written some
    // channels would be noticed.
    Color color = Color::Gray(0.5f);
    EXPECT_EQ(Color::FromHex(c.text, color), c.ok);
    EXPECT_EQ(color, c.ok ? c.expected : Color::Gray(0.5f));  // untouched on failure
  }
}

}  // namespace
}  // namespace Engine
