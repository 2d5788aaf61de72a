#include "engine/Platform/WavLoader.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <vector>

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Log.h"

namespace Engine {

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
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, channels, spec.freq) < 0) {
    Log::Warn("sound '{}' has a format that cannot be converted: {}", i_Path.string(), SDL_GetError());
    SDL_FreeWAV(data);
    return nullptr;
  }
  std::vector<Uint8> buffer(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(buffer.data(), data, length);
  SDL_FreeWAV(data);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::Warn("sound '{}' could not be converted: {}", i_Path.string(), SDL_GetError());
    return nullptr;
  }
  const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
  std::vector<std::int16_t> samples(bytes / sizeof(std::int16_t));
  std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(std::int16_t));
  return std::make_shared<const AudioClip>(i_Path.stem().string(), channels, spec.freq, std::move(samples));
}

}  // namespace Engine
