/*
 * SDL reads the WAV file, a converter is set up for signed 16-bit samples in native byte order,
 * and the result is moved into a shared clip. SDL's buffer is released on every path that follows
 * a successful read.
 */
#include "engine/Platform/WavLoader.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <vector>

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Log.h"

namespace Engine {

namespace {

// The division drops a trailing odd byte, so 7 bytes give 3 samples.
std::vector<std::int16_t> Samples(const Uint8* i_Bytes, std::size_t i_Length) {
  std::vector<std::int16_t> samples(i_Length / sizeof(std::int16_t));
  std::memcpy(samples.data(), i_Bytes, samples.size() * sizeof(std::int16_t));
  return samples;
}

}  // namespace

std::shared_ptr<const AudioClip> WavLoader::Load(const std::filesystem::path& i_Path) {
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(i_Path.string().c_str(), &spec, &data, &length)) {
    Log::Warn("sound '{}' could not be read: {}", i_Path.string(), SDL_GetError());
    return nullptr;
  }
  const Uint8 channels = spec.channels >= 2 ? 2 : 1;
  SDL_AudioCVT cvt;
  // The file's rate is both source and target, so only sample format and channel count can change.
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, channels, spec.freq) < 0) {
    Log::Warn("sound '{}' has a format that cannot be converted: {}", i_Path.string(), SDL_GetError());
    SDL_FreeWAV(data);
    return nullptr;
  }
  std::vector<std::int16_t> samples;
  if (!cvt.needed) {
    samples = Samples(data, length);  // already 16-bit: copied once, straight from the file's data
    SDL_FreeWAV(data);
  } else {
    // SDL converts in place, so the buffer needs room for the largest intermediate result: 1000
    // bytes of 8-bit mono with a len_mult of 2 need 2000. Afterwards len_cvt holds the bytes
    // really produced.
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), data, length);
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) {
      Log::Warn("sound '{}' could not be converted: {}", i_Path.string(), SDL_GetError());
      return nullptr;
    }
    samples = Samples(buffer.data(), static_cast<std::size_t>(cvt.len_cvt));
  }
  return std::make_shared<const AudioClip>(i_Path.stem().string(), channels, spec.freq, std::move(samples));
}

}  // namespace Engine
