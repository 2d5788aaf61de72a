/*
 * Builds small WAV files byte by byte in a temp directory and checks what WavLoader makes of them.
 * A readable file gives a clip named after the file, with 16-bit samples even from 8-bit input; a
 * malformed or absent one gives null.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Audio/AudioClip.h"
#include "engine/Platform/WavLoader.h"
#include "tests/support/TempDir.h"

namespace Engine {
namespace {

// Appends the low i_Bytes bytes of the value, lowest first, as RIFF requires whatever the host's
// byte order: 0xFF38 in two bytes becomes 38 FF. i_Bytes may be at most 4, the width of the value.
void PutLe(std::string& io_Out, std::uint32_t i_Value, int i_Bytes) {
  for (int i = 0; i < i_Bytes; ++i) io_Out.push_back(static_cast<char>((i_Value >> (8 * i)) & 0xff));
}

// A canonical PCM WAV file: i_Bytes-wide samples (8-bit unsigned or 16-bit signed), all i_Value.
std::string Wav(int i_Channels, int i_Rate, int i_Frames, int i_Bytes, std::uint32_t i_Value) {
  const auto blockAlign = static_cast<std::uint32_t>(i_Channels * i_Bytes);
  const std::uint32_t dataBytes = blockAlign * static_cast<std::uint32_t>(i_Frames);
  std::string out = "RIFF";
  // The RIFF size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and
  // 8 for the data header make 36, plus the samples.
  PutLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, static_cast<std::uint32_t>(i_Channels), 2);
  PutLe(out, static_cast<std::uint32_t>(i_Rate), 4);
  // Bytes per second: 8-bit stereo at 8000 Hz gives 8000 * 2 = 16000.
  PutLe(out, static_cast<std::uint32_t>(i_Rate) * blockAlign, 4);
  PutLe(out, blockAlign, 2);
  PutLe(out, static_cast<std::uint32_t>(8 * i_Bytes), 2);
  out += "data";
  PutLe(out, dataBytes, 4);
  // Counts single samples, not frames: 100 stereo frames take 200 writes.
  for (std::uint32_t i = 0; i < dataBytes / static_cast<std::uint32_t>(i_Bytes); ++i)
    PutLe(out, i_Value, i_Bytes);
  return out;
}

TEST(WavLoader, DecodesToSixteenBitAndRejectsBadFiles) {
  const Testing::TempDir temp;
  const auto& dir = temp.Path();
  std::ofstream(dir / "pop.wav", std::ios::binary) << Wav(2, 8000, 100, 1, 0xC0);
  std::ofstream(dir / "blast.wav", std::ios::binary) << Wav(1, 22050, 50, 2, 0xFF38);  // -200
  std::ofstream(dir / "broken.wav", std::ios::binary) << "RIFF....not a wave";

  auto clip = WavLoader::Load(dir / "pop.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "pop");
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->SampleRate(), 8000);
  EXPECT_EQ(clip->FrameCount(), 100u);
  EXPECT_FALSE(clip->IsFloat());
  const auto& samples = std::get<std::vector<std::int16_t>>(clip->GetSamples());
  // 8-bit samples are unsigned around 128, so 0xC0 (192) is 64 above silence and scales to 64 *
  // 256 = 16384.
  EXPECT_EQ(samples[0], (0xC0 - 128) << 8);

  clip = WavLoader::Load(dir / "blast.wav");  // already 16-bit: taken as it is
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_EQ(clip->FrameCount(), 50u);
  EXPECT_EQ(std::get<std::vector<std::int16_t>>(clip->GetSamples()), std::vector<std::int16_t>(50, -200));

  EXPECT_EQ(WavLoader::Load(dir / "broken.wav"), nullptr);
  EXPECT_EQ(WavLoader::Load(dir / "missing.wav"), nullptr);
}

}  // namespace
}  // namespace Engine
