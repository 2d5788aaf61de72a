/*
 * Maps voice ids to OpenAL sources and clip ids to OpenAL buffers. Play finds or uploads the
 * clip's buffer, takes a source from the pool, sets its parameters and starts it; Stop, or Update
 * once the source has run out, returns the source to the pool. A voice can be held by its owner or
 * by the overall pause, and it is resumed only when neither holds it.
 */
#include "engine/Audio/internal/OpenALBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Core/Log.h"

namespace Engine {

namespace {
// OpenAL has one current context per process, so one back end may exist at a time.
bool g_Alive = false;

// On a Linux desktop without a sound server or card, OpenAL's ALSA back end makes libasound
// print errors that no log level silences: look before opening. A driver list chosen by the
// user (ALSOFT_DRIVERS, e.g. "null") is always tried.
bool MayHaveSoundOutput() {
#if defined(__linux__) && !defined(__ANDROID__)
  namespace fs = std::filesystem;
  if (std::getenv("ALSOFT_DRIVERS") || std::getenv("PULSE_SERVER")) return true;
  std::error_code error;
  // A PulseAudio or PipeWire socket in the user's runtime directory means a sound server can take
  // the output.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    const fs::path dir(runtime);
    if (fs::exists(dir / "pulse" / "native", error) || fs::exists(dir / "pipewire-0", error)) return true;
  }
  // With the error code argument, a missing /dev/snd gives an empty loop instead of an exception.
  for (const auto& entry : fs::directory_iterator("/dev/snd", error)) {
    const std::string name = entry.path().filename().string();
    // For example pcmC0D0p matches, while the capture device pcmC0D0c does not.
    if (name.starts_with("pcm") && name.ends_with("p")) return true;  // a playback device
  }
  return false;
#else
  return true;
#endif
}
}  // namespace

// Defined here so that the header needs no OpenAL types. floatFormats decides whether BufferFor
// uploads float samples as they are or converts them to 16 bits.
struct OpenALBackend::DeviceHandles {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool floatFormats = false;
};

std::unique_ptr<OpenALBackend> OpenALBackend::Create() {
  if (g_Alive) {
    Log::Warn("audio: an OpenAL device is already open; this world stays silent");
    return nullptr;
  }
  if (!MayHaveSoundOutput()) return nullptr;
  // Must be set before the first OpenAL call; an explicit user setting wins.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  auto handles = std::make_unique<DeviceHandles>();
  handles->device = alcOpenDevice(nullptr);
  if (!handles->device) return nullptr;
  handles->context = alcCreateContext(handles->device, nullptr);
  if (!handles->context || !alcMakeContextCurrent(handles->context)) {
    // Undo in reverse order: the context belongs to the device, so it goes before the device is
    // closed.
    if (handles->context) alcDestroyContext(handles->context);
    alcCloseDevice(handles->device);
    return nullptr;
  }
  handles->floatFormats = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
  // The constructor is private, so std::make_unique cannot call it.
  return std::unique_ptr<OpenALBackend>(new OpenALBackend(std::move(handles)));
}

OpenALBackend::OpenALBackend(std::unique_ptr<DeviceHandles> i_Device) : m_Device(std::move(i_Device)) {
  g_Alive = true;
}

// The order matters: OpenAL refuses to delete a buffer that is still attached to a source, so
// sources are detached and deleted first. The context must then stop being current before it is
// destroyed, and the device is closed last.
OpenALBackend::~OpenALBackend() {
  alcMakeContextCurrent(m_Device->context);
  for (auto& [id, voice] : m_Voices) {
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    m_FreeSources.push_back(voice.source);
  }
  for (ALuint source : m_FreeSources) alDeleteSources(1, &source);
  for (auto& [id, buffer] : m_Buffers) alDeleteBuffers(1, &buffer.name);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(m_Device->context);
  alcCloseDevice(m_Device->device);
  g_Alive = false;
}

// Returns the buffer already made for this clip id, or uploads one. A result of 0 means the upload
// failed; failures are not stored, so the next Play tries again. Expired buffers are cleared only
// on the way to a new upload, so replaying a known clip skips that search.
unsigned int OpenALBackend::BufferFor(const std::shared_ptr<const AudioClip>& i_Clip) {
  if (auto it = m_Buffers.find(i_Clip->Id()); it != m_Buffers.end()) return it->second.name;
  DropExpiredBuffers();
  const bool stereo = i_Clip->Channels() == 2;
  std::vector<std::int16_t> converted;
  const void* data = nullptr;
  ALsizei bytes = 0;
  ALenum format = stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  if (const auto* pcm = std::get_if<std::vector<std::int16_t>>(&i_Clip->GetSamples())) {
    data = pcm->data();
    bytes = static_cast<ALsizei>(pcm->size() * sizeof(std::int16_t));
  } else {
    const auto& floats = std::get<std::vector<float>>(i_Clip->GetSamples());
    if (m_Device->floatFormats) {
      format = stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
      data = floats.data();
      bytes = static_cast<ALsizei>(floats.size() * sizeof(float));
    } else {
      converted.reserve(floats.size());
      // Clamping first keeps loud samples within 16 bits: 1.5 becomes 32767 instead of
      // overflowing, and 0.5 becomes 16383.
      for (float f : floats)
        converted.push_back(static_cast<std::int16_t>(std::clamp(f, -1.f, 1.f) * 32767.f));
      data = converted.data();
      bytes = static_cast<ALsizei>(converted.size() * sizeof(std::int16_t));
    }
  }
  ALuint name = 0;
  // Clears any older error, so the check below speaks only for this upload.
  alGetError();
  alGenBuffers(1, &name);
  alBufferData(name, format, data, bytes, i_Clip->SampleRate());
  if (alGetError() != AL_NO_ERROR) {
    Log::Warn("audio clip '{}' could not be uploaded to OpenAL", i_Clip->Name());
    alDeleteBuffers(1, &name);
    return 0;
  }
  m_Buffers[i_Clip->Id()] = Buffer{i_Clip, name};
  return name;
}

void OpenALBackend::DropExpiredBuffers() {
  for (auto it = m_Buffers.begin(); it != m_Buffers.end();) {
    if (it->second.clip.expired()) {
      // A voice may still play a clip its owners dropped; keep the buffer until it ends.
      const bool inUse = std::any_of(m_Voices.begin(), m_Voices.end(), [&](const auto& v) {
        ALint buffer = 0;
        alGetSourcei(v.second.source, AL_BUFFER, &buffer);
        return static_cast<ALuint>(buffer) == it->second.name;
      });
      if (!inUse) {
        alDeleteBuffers(1, &it->second.name);
        it = m_Buffers.erase(it);
        continue;
      }
    }
    ++it;
  }
}

// Reuses a released source before generating a new one. m_SourceCount counts generated sources,
// busy or free, and does not fall on release, so the limit of 32 is also the limit of voices at
// once. False means the limit is reached or OpenAL would not give another source.
bool OpenALBackend::AcquireSource(unsigned int& o_Source) {
  if (!m_FreeSources.empty()) {
    o_Source = m_FreeSources.back();
    m_FreeSources.pop_back();
    return true;
  }
  if (m_SourceCount >= k_MaxSources) return false;
  alGetError();
  alGenSources(1, &o_Source);
  if (alGetError() != AL_NO_ERROR) return false;
  ++m_SourceCount;
  return true;
}

void OpenALBackend::Release(unsigned int i_Source) {
  alSourceStop(i_Source);
  // Detaching the buffer lets DropExpiredBuffers see it as unused and delete it.
  alSourcei(i_Source, AL_BUFFER, 0);
  m_FreeSources.push_back(i_Source);
}

VoiceId OpenALBackend::Play(const std::shared_ptr<const AudioClip>& i_Clip, const VoiceParams& i_Params) {
  if (!i_Clip) return k_NoVoice;
  const ALuint buffer = BufferFor(i_Clip);
  ALuint source = 0;
  // Tested before a source is taken, so a failed upload cannot use one up.
  if (buffer == 0) return k_NoVoice;
  if (!AcquireSource(source)) {
    Log::Warn("audio: all {} voices busy, '{}' skipped", k_MaxSources, i_Clip->Name());
    return k_NoVoice;
  }
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  const VoiceId id = NextVoiceId();
  m_Voices[id] = Voice{source, false};
  // Set before the start, because a pooled source still carries the gain, pitch and looping of its
  // last voice.
  SetParams(id, i_Params);
  if (m_AllPaused) {
    alSourcePause(source);  // starts when the application resumes
  } else {
    alSourcePlay(source);
  }
  return id;
}

void OpenALBackend::Stop(VoiceId i_Voice) {
  auto it = m_Voices.find(i_Voice);
  if (it == m_Voices.end()) return;
  Release(it->second.source);
  m_Voices.erase(it);
}

void OpenALBackend::SetPaused(VoiceId i_Voice, bool i_Paused) {
  auto it = m_Voices.find(i_Voice);
  // The test for an unchanged state is needed: alSourcePlay on a source that is already playing
  // restarts it from the beginning, so UnPause on a voice that was not paused must not get that
  // far.
  if (it == m_Voices.end() || it->second.paused == i_Paused) return;
  // Recorded even while everything is paused; SetAllPaused(false) then reads the flag to decide
  // whether this voice resumes.
  it->second.paused = i_Paused;
  if (i_Paused) {
    alSourcePause(it->second.source);
  } else if (!m_AllPaused) {
    alSourcePlay(it->second.source);
  }
}

void OpenALBackend::SetParams(VoiceId i_Voice, const VoiceParams& i_Params) {
  auto it = m_Voices.find(i_Voice);
  if (it == m_Voices.end()) return;
  const ALuint source = it->second.source;
  alSourcef(source, AL_GAIN, std::max(0.f, i_Params.gain));
  alSourcef(source, AL_PITCH, std::max(0.01f, i_Params.pitch));
  alSourcei(source, AL_LOOPING, i_Params.loop ? AL_TRUE : AL_FALSE);
  // 2D game sounds: no distance attenuation or panning by position.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0.f, 0.f, 0.f);
}

int OpenALBackend::SourceState(unsigned int i_Source) const {
  ALint state = AL_STOPPED;
  alGetSourcei(i_Source, AL_SOURCE_STATE, &state);
  return state;
}

bool OpenALBackend::IsPlaying(VoiceId i_Voice) const {
  auto it = m_Voices.find(i_Voice);
  return it != m_Voices.end() && SourceState(it->second.source) == AL_PLAYING;
}

bool OpenALBackend::IsPaused(VoiceId i_Voice) const {
  auto it = m_Voices.find(i_Voice);
  return it != m_Voices.end() && it->second.paused;
}

void OpenALBackend::SetAllPaused(bool i_Paused) {
  // AudioSystem sends the pause flag again with every volume or mute change. Without this return,
  // each such change would restart all sounding voices.
  if (m_AllPaused == i_Paused) return;
  m_AllPaused = i_Paused;
  for (auto& [id, voice] : m_Voices) {
    // A voice paused by its owner is already silent and must stay so when the overall pause ends.
    if (voice.paused) continue;
    if (i_Paused) {
      alSourcePause(voice.source);
    } else {
      alSourcePlay(voice.source);
    }
  }
}

void OpenALBackend::SetListenerGain(float i_Gain) { alListenerf(AL_GAIN, std::max(0.f, i_Gain)); }

// Finds the voices that ended by themselves by asking each source for its state. The elapsed time
// is unused because the device keeps its own time. A looping source does not stop by itself, so it
// keeps its place until Stop.
void OpenALBackend::Update(double) {
  if (m_AllPaused) return;
  for (auto it = m_Voices.begin(); it != m_Voices.end();) {
    if (!it->second.paused && SourceState(it->second.source) == AL_STOPPED) {
      Release(it->second.source);
      it = m_Voices.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace Engine
