// The recording file: what the recorder writes reads back as the same events, and every bad or
// cut file is refused, naming its first bad line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/Input/Key.h"
#include "game/Replay/InputRecording.h"

namespace Popfall {
namespace {

using Engine::InputEvent;
using Engine::InputEventKind;

const char* const k_Header =
    "popfall-input-recording 1\ngame 0.1.0\nseed 7\nsize 540x960\ndpi 0\nstep 1/60\ndev 1\nstore {\"Coin\":5}\n";

// Reads from memory instead of a file. An empty result means the text was refused, and o_Error
// then holds the reason.
std::optional<InputRecording> ReadText(const std::string& i_Text, std::string& o_Error) {
  std::istringstream in(i_Text);
  return InputRecording::Read(in, o_Error);
}

TEST(InputRecording, WrittenLinesReadBackAsTheSameRecording) {
  InputRecording written;
  written.gameVersion = "1.2.3";
  written.seed = 42;
  written.size = {600, 1000};
  written.dpi = 163.7f;
  written.dev = true;
  // The space inside the name checks that the store line is read to its end and not cut at the
  // first blank.
  written.storeJson = R"({"Coin":120,"Name":"a b","Ratio":0.25})";
  // Covers the event kinds with their different ids: pointer, mouse button or key. The positions
  // are chosen to be hard to write as text: very small, negative, or just below 960, where too few
  // digits would read back as another float.
  const InputEvent events[] = {
      {InputEventKind::Down, 0, {270.123456f, 0.1f}},   {InputEventKind::Move, 0, {1.0e-7f, 959.99994f}},
      {InputEventKind::Up, 0, {-3.5f, 12.f}},           {InputEventKind::Cancel, 1, {}},
      {InputEventKind::MouseDown, 1, {10.f, 20.f}},     {InputEventKind::MouseUp, 2, {10.f, 20.f}},
      {InputEventKind::KeyDown, static_cast<int>(Engine::Key::LeftShift), {}},
      {InputEventKind::KeyUp, static_cast<int>(Engine::Key::Comma), {}},
  };
  std::string text = written.HeaderText();
  // Frames count up from 1, one event in each. The eight events take frames 1 to 8, which leaves 9
  // for the end line, and that is the count the reader must return.
  long frame = 1;
  for (const InputEvent& event : events) text += InputRecording::EventLine(frame++, event);
  text += InputRecording::EndLine(frame);

  std::string error;
  const auto read = ReadText(text, error);
  ASSERT_TRUE(read) << error << "\n" << text;
  EXPECT_EQ(read->gameVersion, "1.2.3");
  EXPECT_EQ(read->seed, 42u);
  EXPECT_EQ(read->size, (Engine::Vector2Int{600, 1000}));
  EXPECT_EQ(read->dpi, 163.7f);
  EXPECT_TRUE(read->dev);
  EXPECT_EQ(read->storeJson, written.storeJson);
  EXPECT_EQ(read->frames, frame);
  // Has to stop the test when the counts differ, because the loop below indexes both lists.
  ASSERT_EQ(read->events.size(), std::size(events));
  for (std::size_t i = 0; i < std::size(events); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(read->events[i].frame, static_cast<long>(i + 1));
    EXPECT_EQ(read->events[i].event.kind, events[i].kind);
    EXPECT_EQ(read->events[i].event.id, events[i].id);
    // Bit for bit: a replay must see the positions the recording saw.
    EXPECT_EQ(read->events[i].event.position, events[i].position);
  }
}

TEST(InputRecording, BadOrCutFilesNameTheirLine) {
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"", "line 1: the file is empty"},
      {"hello\n", "line 1: not an input recording"},
      {"popfall-input-recording 2\n", "line 1: the recording has format version 2; this game reads version 1 only"},
      {"popfall-input-recording 1\ngame 0.1.0\nseed 7\n", "line 3: the recording ends before its 'size' line"},
      {"popfall-input-recording 1\ngame 0.1.0\nsize 540x960\n", "line 3: expected the 'seed' line"},
      {"popfall-input-recording 1\ngame 0.1.0\nseed x\n", "line 3: bad seed 'x'"},
      {"popfall-input-recording 1\ngame 0.1.0\nseed 7\nsize 20x20\n", "line 4: bad size '20x20'"},
      {"popfall-input-recording 1\ngame 0.1.0\nseed 7\nsize 540x960\ndpi 0\nstep 1/30\n",
       "line 6: frame step '1/30': this game steps 1/60 s"},
      {"popfall-input-recording 1\ngame 0.1.0\nseed 7\nsize 540x960\ndpi 0\nstep 1/60\ndev 1\nstore [1]\n",
       "line 8: the store is not a JSON object"},
      {std::string(k_Header) + "5 down 0 1 2\n", "line 9: the recording ends without its 'end' line (truncated?)"},
      {std::string(k_Header) + "5 down 0 1 2\n6 up 0 1\n", "line 10: up: expected a position 'X Y'"},
      {std::string(k_Header) + "5 jump 0 1 2\n9 end\n", "line 9: unknown event 'jump'"},
      {std::string(k_Header) + "5 keydown Hyper\n9 end\n", "line 9: unknown key 'Hyper'"},
      {std::string(k_Header) + "5 down 0 1 2\n4 up 0 1 2\n9 end\n", "line 10: frame 4 comes after frame 5"},
      {std::string(k_Header) + "5 down 0 1 2\n4 end\n", "line 10: frame 4 comes after frame 5"},
      {std::string(k_Header) + "down 0 1 2\n", "line 9: expected 'FRAME EVENT ...'"},
      {std::string(k_Header) + "9 end\n10 down 0 1 2\n", "line 10: lines after the 'end' line"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(ReadText(c.text, error));
    // Finding the text at position 0 means the message starts with it; more detail may follow.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

// There is no line to name when the file cannot be opened, so the message starts with the path
// instead.
TEST(InputRecording, AMissingFileIsNamed) {
  std::string error;
  EXPECT_FALSE(InputRecording::ReadFile("no-such-recording.txt", error));
  EXPECT_EQ(error, "no-such-recording.txt: cannot be opened");
}

}  // namespace
}  // namespace Popfall
