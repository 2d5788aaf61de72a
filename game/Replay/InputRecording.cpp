/*
 * Converts input recordings between text and memory. Writing goes line by line through HeaderText,
 * EventLine and EndLine, while reading runs a one-use parser over the magic line, the header and
 * then the events, stopping at the first problem. Both directions share one table of event names
 * and must agree on the order of the header lines. The line count kept while reading gives each
 * parse error its place.
 */
#include "game/Replay/InputRecording.h"

#include <array>
#include <charconv>
#include <fstream>
#include <istream>
#include <sstream>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include "engine/Data/Json.h"
#include "engine/Input/Key.h"

namespace Popfall {

namespace {

using Engine::InputEventKind;

// Searched by kind when writing and by name when reading, so an event kind needs an entry here to
// survive a round trip.
constexpr std::array<std::pair<std::string_view, InputEventKind>, 8> k_RecordingKindNames{{
    {"down", InputEventKind::Down},
    {"move", InputEventKind::Move},
    {"up", InputEventKind::Up},
    {"cancel", InputEventKind::Cancel},
    {"mousedown", InputEventKind::MouseDown},
    {"mouseup", InputEventKind::MouseUp},
    {"keydown", InputEventKind::KeyDown},
    {"keyup", InputEventKind::KeyUp},
}};

std::string_view RecordingKindName(InputEventKind i_Kind) {
  for (const auto& [name, kind] : k_RecordingKindNames)
    if (kind == i_Kind) return name;
  // No entry has this name, so a line written with it is refused on reading as an unknown event.
  return "?";
}

std::optional<InputEventKind> RecordingKindFromName(std::string_view i_Name) {
  for (const auto& [name, kind] : k_RecordingKindNames)
    if (name == i_Name) return kind;
  return std::nullopt;
}

bool IsKeyKind(InputEventKind i_Kind) {
  return i_Kind == InputEventKind::KeyDown || i_Kind == InputEventKind::KeyUp;
}

// Accepts a number only when it fills the whole text: "12" passes, while "12x", " 12" and an empty
// text fail. The parsing ignores the locale, so the decimal separator is always a point.
template <typename T>
bool ParseRecordingNumber(std::string_view i_Text, T& o_Value) {
  const auto [end, error] = std::from_chars(i_Text.data(), i_Text.data() + i_Text.size(), o_Value);
  return error == std::errc() && end == i_Text.data() + i_Text.size() && !i_Text.empty();
}

// The first word of io_Text, removed from it with the spaces after it.
std::string_view TakeWord(std::string_view& io_Text) {
  // For "270 190.5" this returns "270" and leaves "190.5". Without a space the whole text is the
  // word and nothing is left. Both are views into the caller's string, which must outlive them.
  const auto end = io_Text.find(' ');
  const std::string_view word = io_Text.substr(0, end);
  io_Text = end == std::string_view::npos ? std::string_view{} : io_Text.substr(end + 1);
  while (!io_Text.empty() && io_Text.front() == ' ') io_Text.remove_prefix(1);
  return word;
}

// Reads the lines of one recording, keeping the number of the line it is at for its errors.
class RecordingParser {
 public:
  explicit RecordingParser(std::istream& i_In) : m_In(i_In) {}

  // Each stage runs only if the one before it succeeded. The result is moved out of the parser, so
  // a parser serves for one call.
  std::optional<InputRecording> Parse(std::string& o_Error) {
    if (!ReadMagic() || !ReadHeader() || !ReadEvents()) {
      o_Error = fmt::format("line {}: {}", m_Line, m_Error);
      return std::nullopt;
    }
    return std::move(m_Recording);
  }

 private:
  bool NextLine(std::string& o_Text) {
    if (!std::getline(m_In, o_Text)) return false;
    ++m_Line;
    // Files are opened in binary mode, so a CRLF line end leaves a '\r' here, which would
    // otherwise spoil the last value of the line.
    if (!o_Text.empty() && o_Text.back() == '\r') o_Text.pop_back();
    return true;
  }

  // Returns false so that callers can store the message and leave in a single return statement.
  bool Fail(std::string i_Message) {
    m_Error = std::move(i_Message);
    return false;
  }

  bool ReadMagic() {
    std::string text;
    if (!NextLine(text)) {
      m_Line = 1;
      return Fail("the file is empty, not an input recording");
    }
    std::string_view rest(text);
    if (TakeWord(rest) != InputRecording::k_Magic)
      return Fail(fmt::format("not an input recording (it should start with '{} {}')", InputRecording::k_Magic,
                              InputRecording::k_FormatVersion));
    int version = 0;
    // What follows the magic word must be the version alone, since trailing text makes the number
    // parse fail.
    if (!ParseRecordingNumber(rest, version)) return Fail(fmt::format("bad format version '{}'", rest));
    if (version != InputRecording::k_FormatVersion)
      return Fail(fmt::format("the recording has format version {}; this game reads version {} only", version,
                              InputRecording::k_FormatVersion));
    return true;
  }

  bool ReadHeader() {
    // The order is fixed and matches what HeaderText writes; a missing, extra or swapped line
    // fails at the first key that differs.
    static constexpr std::array<std::string_view, 7> k_Keys{"game", "seed", "size", "dpi", "step", "dev", "store"};
    for (const std::string_view key : k_Keys) {
      std::string text;
      if (!NextLine(text)) return Fail(fmt::format("the recording ends before its '{}' line (truncated?)", key));
      std::string_view value(text);
      // Only the key is taken off, so a value keeps its inner spaces, as the store's JSON may
      // need.
      if (TakeWord(value) != key) return Fail(fmt::format("expected the '{}' line, found '{}'", key, text));
      if (!ReadHeaderValue(key, value)) return false;
    }
    return true;
  }

  bool ReadHeaderValue(std::string_view i_Key, std::string_view i_Value) {
    InputRecording& r = m_Recording;
    if (i_Key == "game") {
      r.gameVersion = std::string(i_Value);
    } else if (i_Key == "seed") {
      if (!ParseRecordingNumber(i_Value, r.seed)) return Fail(fmt::format("bad seed '{}'", i_Value));
    } else if (i_Key == "size") {
      // "540x960" splits at index 3 into 540 and 960. The limits are inclusive, so 64x64 and
      // 8192x8192 both pass.
      const auto x = i_Value.find('x');
      if (x == std::string_view::npos || !ParseRecordingNumber(i_Value.substr(0, x), r.size.x) ||
          !ParseRecordingNumber(i_Value.substr(x + 1), r.size.y) || r.size.x < 64 || r.size.y < 64 ||
          r.size.x > 8192 || r.size.y > 8192)
        return Fail(fmt::format("bad size '{}' (expected WxH between 64x64 and 8192x8192)", i_Value));
    } else if (i_Key == "dpi") {
      if (!ParseRecordingNumber(i_Value, r.dpi) || r.dpi < 0.f) return Fail(fmt::format("bad dpi '{}'", i_Value));
    } else if (i_Key == "step") {
      // Compared as text, so only the exact spelling "1/60" is accepted. Another step would make
      // frame numbers stand for different times.
      if (i_Value != fmt::format("1/{}", InputRecording::k_StepsPerSecond))
        return Fail(fmt::format("frame step '{}': this game steps 1/{} s", i_Value, InputRecording::k_StepsPerSecond));
    } else if (i_Key == "dev") {
      if (i_Value != "0" && i_Value != "1") return Fail(fmt::format("dev must be 0 or 1, not '{}'", i_Value));
      r.dev = i_Value == "1";
    } else if (!ReadStore(i_Value)) {
      return false;
    }
    return true;
  }

  bool ReadStore(std::string_view i_Value) {
    // Parsed only to check its shape; the original text is what is kept, and it is parsed again
    // when the store is restored.
    const auto store = Engine::ParseJson(i_Value);
    if (!store || !store->is_object()) return Fail("the store is not a JSON object");
    m_Recording.storeJson = std::string(i_Value);
    return true;
  }

  bool ReadEvents() {
    std::string text;
    long last = 0;
    while (NextLine(text)) {
      if (text.empty()) continue;
      std::string_view rest(text);
      long frame = 0;
      if (!ParseRecordingNumber(TakeWord(rest), frame) || frame < 1)
        return Fail(fmt::format("expected 'FRAME EVENT ...' with a frame number from 1, found '{}'", text));
      // Equal frames are fine, as several events can join one frame, but 62 after 63 is refused.
      // The replayer relies on this order. The check covers the end line too, so the length is
      // never below the last event's frame.
      if (frame < last) return Fail(fmt::format("frame {} comes after frame {}", frame, last));
      last = frame;
      const std::string_view kind = TakeWord(rest);
      // Tested before the event names because "end" is not in their table; its frame number
      // becomes the recording's length.
      if (kind == "end") return ReadEnd(frame, rest);
      InputRecording::Event event{frame, {}};
      if (!ReadEvent(kind, rest, event.event)) return false;
      m_Recording.events.push_back(event);
    }
    // Reached when the lines run out first, as happens if the recording run stopped before writing
    // its end line.
    return Fail("the recording ends without its 'end' line (truncated?)");
  }

  bool ReadEnd(long i_Frames, std::string_view i_Rest) {
    if (!i_Rest.empty()) return Fail(fmt::format("unexpected '{}' after end", i_Rest));
    m_Recording.frames = i_Frames;
    std::string text;
    // Blank lines may follow the end line, but nothing else.
    while (NextLine(text))
      if (!text.empty()) return Fail("lines after the 'end' line");
    return true;
  }

  bool ReadEvent(std::string_view i_Kind, std::string_view i_Rest, Engine::InputEvent& o_Event) {
    const auto kind = RecordingKindFromName(i_Kind);
    if (!kind) return Fail(fmt::format("unknown event '{}'", i_Kind));
    o_Event.kind = *kind;
    if (IsKeyKind(*kind)) {
      // The whole rest of the line is the key name, and the key's numeric value travels in the
      // event's id field, where EventLine looks for it.
      const Engine::Key key = Engine::KeyFromName(i_Rest);
      if (key == Engine::Key::Unknown) return Fail(fmt::format("unknown key '{}'", i_Rest));
      o_Event.id = static_cast<int>(key);
      return true;
    }
    // A finger or a mouse button shares the id field, and negative numbers are refused.
    if (!ParseRecordingNumber(TakeWord(i_Rest), o_Event.id) || o_Event.id < 0)
      return Fail(fmt::format("{}: expected a finger or button number", i_Kind));
    if (*kind == InputEventKind::Cancel) return i_Rest.empty() || Fail("cancel takes only a finger");
    // With "270 190.5" left, x takes "270" and y must parse from all that remains, so a third
    // number makes the line fail.
    const std::string_view x = TakeWord(i_Rest);
    if (!ParseRecordingNumber(x, o_Event.position.x) || !ParseRecordingNumber(i_Rest, o_Event.position.y))
      return Fail(fmt::format("{}: expected a position 'X Y' after the number", i_Kind));
    return true;
  }

  std::istream& m_In;
  int m_Line = 0;
  std::string m_Error;
  InputRecording m_Recording;
};

}  // namespace

// Each value goes on its own line, so the game version and the store text must not contain line
// breaks.
std::string InputRecording::HeaderText() const {
  return fmt::format("{} {}\ngame {}\nseed {}\nsize {}x{}\ndpi {}\nstep 1/{}\ndev {}\nstore {}\n", k_Magic,
                     k_FormatVersion, gameVersion, seed, size.x, size.y, dpi, k_StepsPerSecond, dev ? 1 : 0,
                     storeJson);
}

std::string InputRecording::EventLine(long i_Frame, const Engine::InputEvent& i_Event) {
  const std::string_view kind = RecordingKindName(i_Event.kind);
  // Mirrors ReadEvent: a key is written by name without a position, a cancel with its finger
  // alone, and the others with id, x and y.
  if (IsKeyKind(i_Event.kind))
    return fmt::format("{} {} {}\n", i_Frame, kind, Engine::KeyName(static_cast<Engine::Key>(i_Event.id)));
  if (i_Event.kind == InputEventKind::Cancel) return fmt::format("{} {} {}\n", i_Frame, kind, i_Event.id);
  // The shortest text that reads back as the same float, so a replay sees the very same positions.
  return fmt::format("{} {} {} {} {}\n", i_Frame, kind, i_Event.id, i_Event.position.x, i_Event.position.y);
}

std::string InputRecording::EndLine(long i_Frames) { return fmt::format("{} end\n", i_Frames); }

std::optional<InputRecording> InputRecording::Read(std::istream& i_In, std::string& o_Error) {
  return RecordingParser(i_In).Parse(o_Error);
}

std::optional<InputRecording> InputRecording::ReadFile(const std::filesystem::path& i_Path, std::string& o_Error) {
  // Binary mode keeps line ends untouched, leaving them to the parser on every platform.
  std::ifstream in(i_Path, std::ios::binary);
  if (!in) {
    o_Error = fmt::format("{}: cannot be opened", i_Path.string());
    return std::nullopt;
  }
  auto recording = Read(in, o_Error);
  if (!recording) o_Error = fmt::format("{}: {}", i_Path.string(), o_Error);
  return recording;
}

}  // namespace Popfall
