/*
 * Turns marked-up text into a flat list of styled runs. Parse scans the text once, keeping the
 * tags that are open in a Style, and ends the current run at a newline or where an accepted tag
 * follows text. ApplyTag decides what counts as a tag and updates the style, which StyleRun then
 * copies onto the next run. Strip joins the runs that Parse yields, so both agree on which tags
 * vanish.
 */
#include "engine/UI/RichText.h"

#include <charconv>

namespace Engine {

namespace {

// Open tags by kind, innermost last. Each kind is tracked apart, so tags of different kinds may
// close in any order, and in "<b><b>x</b>y" the y is still bold.
struct Style {
  int bold = 0;
  std::vector<Color> colors;
  std::vector<int> sizes;
};

bool ParseColor(std::string_view i_Value, Color& o_Color) {
  if (i_Value.size() >= 2 && (i_Value.front() == '"' || i_Value.front() == '\'') &&
      i_Value.back() == i_Value.front())
    i_Value = i_Value.substr(1, i_Value.size() - 2);
  const std::string hex(i_Value);
  return Color::FromHex(hex.c_str(), o_Color);
}

// The whole value must be a positive integer: "20" passes, while "20px", "0" and an empty value
// fail.
bool ParseSize(std::string_view i_Value, int& o_Size) {
  const auto [end, error] = std::from_chars(i_Value.data(), i_Value.data() + i_Value.size(), o_Size);
  return error == std::errc{} && end == i_Value.data() + i_Value.size() && o_Size > 0;
}

// Applies the tag i_Tag (without the angle brackets) to the style; false when it is not one.
bool ApplyTag(std::string_view i_Tag, Style& io_Style) {
  if (i_Tag == "b") {
    ++io_Style.bold;
    return true;
  }
  if (i_Tag == "/b") {
    if (io_Style.bold == 0) return false;
    --io_Style.bold;
    return true;
  }
  if (i_Tag == "/color") {
    if (io_Style.colors.empty()) return false;
    io_Style.colors.pop_back();
    return true;
  }
  if (i_Tag == "/size") {
    if (io_Style.sizes.empty()) return false;
    io_Style.sizes.pop_back();
    return true;
  }
  if (i_Tag.starts_with("color=")) {
    Color color;
    if (!ParseColor(i_Tag.substr(6), color)) return false;
    io_Style.colors.push_back(color);
    return true;
  }
  if (i_Tag.starts_with("size=")) {
    int size = 0;
    if (!ParseSize(i_Tag.substr(5), size)) return false;
    io_Style.sizes.push_back(size);
    return true;
  }
  return false;
}

void StyleRun(const Style& i_Style, TextRun& o_Run) {
  o_Run.bold = i_Style.bold > 0;
  o_Run.color = i_Style.colors.empty() ? std::nullopt : std::optional<Color>(i_Style.colors.back());
  o_Run.size = i_Style.sizes.empty() ? std::nullopt : std::optional<int>(i_Style.sizes.back());
}

}  // namespace

void RichText::Parse(std::string_view i_Text, bool i_Rich, std::vector<TextRun>& o_Runs) {
  o_Runs.clear();
  if (i_Text.empty()) return;
  Style style;
  TextRun current;
  std::size_t i = 0;
  while (i < i_Text.size()) {
    const char c = i_Text[i];
    if (c == '\n') {
      // An empty run is kept only when its line would otherwise have none.
      if (!current.text.empty() || current.lineBreak || o_Runs.empty()) o_Runs.push_back(std::move(current));
      // The new line starts with the style still open, so tags carry across newlines.
      current = TextRun{};
      StyleRun(style, current);
      current.lineBreak = true;
      ++i;
      continue;
    }
    // A refused tag adds only its '<' as text and the scan resumes at the next character. In "a <
    // <b>x" the candidate " <b" fails, yet "<b>" is still found.
    if (c == '<' && i_Rich) {
      const std::size_t close = i_Text.find('>', i);
      Style next = style;
      if (close != std::string_view::npos && ApplyTag(i_Text.substr(i + 1, close - i - 1), next)) {
        style = std::move(next);
        // With no text yet the run is restyled in place and keeps its lineBreak, so "\n<b>x" does
        // not gain an extra run.
        if (!current.text.empty()) {
          o_Runs.push_back(std::move(current));
          current = TextRun{};
        }
        StyleRun(style, current);
        i = close + 1;
        continue;
      }
    }
    current.text.push_back(c);
    ++i;
  }
  if (!current.text.empty() || current.lineBreak || o_Runs.empty()) o_Runs.push_back(std::move(current));
}

std::string RichText::Strip(std::string_view i_Text) {
  std::vector<TextRun> runs;
  Parse(i_Text, true, runs);
  std::string out;
  for (const TextRun& run : runs) {
    if (run.lineBreak) out.push_back('\n');
    out += run.text;
  }
  return out;
}

}  // namespace Engine
