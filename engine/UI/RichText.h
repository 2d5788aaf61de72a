#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math/Color.h"

namespace Engine {

// A piece of text with one style, from the tags <b>, <color=#rrggbb[aa]> and <size=N>.
// '\n' ends a line: a run never contains one, and lineBreak marks the runs that start a line.
struct TextRun {
  std::string text;
  bool bold = false;
  std::optional<Color> color;
  std::optional<int> size;
  bool lineBreak = false;
};

class RichText {
 public:
  // Splits into runs; unknown tags and closing tags without an opening one stay as text;
  // a tag left open applies to the end. Without i_Rich only lines split.
  static void Parse(std::string_view i_Text, bool i_Rich, std::vector<TextRun>& o_Runs);
  // The text without the tags it understands.
  static std::string Strip(std::string_view i_Text);
};

}  // namespace Engine
