/*
 * Demuxes and decodes one video stream through FFmpeg and hands it out as RGBA frames, one for
 * each NextFrame call. The public methods forward to an Impl that exists only after a successful
 * Open, so a null m_Impl is the closed state and each of them checks for it. Receive pulls a
 * finished frame from the codec, feeds it packets while it asks for more, and passes the frame
 * through Convert. At the end of the file the codec is drained; Rewind seeks back and clears that
 * state so decoding can start again.
 */
#include "engine/Media/VideoDecoder.h"

#include "engine/Media/internal/FFmpeg.h"

namespace Engine {

// Owns the FFmpeg objects of one open file. The pointers start as null and Open fills them in
// order, so an Impl whose Open stopped half way can still be destroyed.
struct VideoDecoder::Impl {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int stream = -1;
  double timeBase = 0.0;
  double framesPerSecond = 0.0;
  // Set once the end of the input has been signalled to the codec; from then on Receive reads no
  // more packets until Rewind clears it.
  bool draining = false;

  // Each of these FFmpeg calls accepts a null object, which a failed Open relies on.
  ~Impl() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
  }

  bool Open(const std::filesystem::path& i_File, std::string& o_Error);
  bool Receive(std::vector<std::uint8_t>& o_Rgba, double& o_Seconds);
  void Convert(std::vector<std::uint8_t>& o_Rgba);
};

namespace {

std::string Describe(int i_Error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(i_Error, text, sizeof(text));
  return text;
}

}  // namespace

// Works in dependency order: container, stream, codec, then the scaler, which needs the codec's
// size and pixel format. On failure it fills o_Error and leaves what was already made to the
// destructor.
bool VideoDecoder::Impl::Open(const std::filesystem::path& i_File, std::string& o_Error) {
  const std::string path = i_File.string();
  if (int error = avformat_open_input(&format, path.c_str(), nullptr, nullptr); error < 0) {
    o_Error = path + ": " + Describe(error);
    return false;
  }
  // Some containers carry no full header, so FFmpeg reads some packets here to learn the stream
  // parameters that the steps below use.
  if (int error = avformat_find_stream_info(format, nullptr); error < 0) {
    o_Error = path + ": " + Describe(error);
    return false;
  }
  const AVCodec* decoder = nullptr;
  stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (stream < 0 || !decoder) {
    o_Error = path + ": no video stream";
    return false;
  }
  AVStream* video = format->streams[stream];
  codec = avcodec_alloc_context3(decoder);
  if (!codec || avcodec_parameters_to_context(codec, video->codecpar) < 0 || avcodec_open2(codec, decoder, nullptr) < 0) {
    o_Error = path + ": the video codec cannot be opened";
    return false;
  }
  // The scaler and the pixel buffer are both sized from these values, so zero or negative ones are
  // refused here.
  if (codec->width <= 0 || codec->height <= 0) {
    o_Error = path + ": the video has no size";
    return false;
  }
  // Seconds per timestamp tick: with a time base of 1/12800, a timestamp of 512 is 0.04 seconds.
  timeBase = av_q2d(video->time_base);
  const AVRational rate = av_guess_frame_rate(format, video, nullptr);
  // An unknown rate is stored as 0.0, which callers must handle before dividing by it.
  framesPerSecond = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
  packet = av_packet_alloc();
  frame = av_frame_alloc();
  // Source and target sizes are equal, so this converts the pixel format without resizing.
  scaler = sws_getContext(codec->width, codec->height, codec->pix_fmt, codec->width, codec->height, AV_PIX_FMT_RGBA,
                          SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!packet || !frame || !scaler) {
    o_Error = path + ": out of memory";
    return false;
  }
  return true;
}

void VideoDecoder::Impl::Convert(std::vector<std::uint8_t>& o_Rgba) {
  // Four bytes per pixel, so 640 x 360 gives 921600 bytes. Widening before multiplying keeps the
  // product out of int.
  o_Rgba.resize(static_cast<std::size_t>(codec->width) * static_cast<std::size_t>(codec->height) * 4u);
  // RGBA is a packed format: the first plane holds everything and the other three stay unused.
  std::uint8_t* planes[4] = {o_Rgba.data(), nullptr, nullptr, nullptr};
  int strides[4] = {codec->width * 4, 0, 0, 0};
  sws_scale(scaler, frame->data, frame->linesize, 0, codec->height, planes, strides);
}

// Loops until the codec yields a frame, or returns false at the end of the stream or on an error.
// One packet need not give one frame, since a codec may hold frames back to reorder them.
bool VideoDecoder::Impl::Receive(std::vector<std::uint8_t>& o_Rgba, double& o_Seconds) {
  while (true) {
    const int received = avcodec_receive_frame(codec, frame);
    if (received == 0) {
      const std::int64_t pts = frame->best_effort_timestamp;
      // A frame without a timestamp reports 0.0 seconds.
      o_Seconds = pts == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(pts) * timeBase;
      Convert(o_Rgba);
      av_frame_unref(frame);
      return true;
    }
    // EAGAIN means the codec lacks input and is the one result worth another turn. While draining
    // there is no input left to give, so any result but a frame ends the video.
    if (received != AVERROR(EAGAIN) || draining) return false;
    // The decoder wants more input: the next packet of the stream, or the end.
    int read = 0;
    while ((read = av_read_frame(format, packet)) >= 0 && packet->stream_index != stream) av_packet_unref(packet);
    if (read < 0) {
      draining = true;
      // A null packet starts draining: the codec then releases the frames it was still holding,
      // which would otherwise be lost at the end.
      avcodec_send_packet(codec, nullptr);
      continue;
    }
    const int sent = avcodec_send_packet(codec, packet);
    av_packet_unref(packet);
    if (sent < 0 && sent != AVERROR(EAGAIN)) return false;
  }
}

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::Open(const std::filesystem::path& i_File, std::string& o_Error) {
  auto impl = std::make_unique<Impl>();
  if (!impl->Open(i_File, o_Error)) {
    // A failed Open also closes the video that was open before, so IsOpen turns false.
    m_Impl.reset();
    return false;
  }
  m_Impl = std::move(impl);
  return true;
}

bool VideoDecoder::IsOpen() const { return m_Impl != nullptr; }

Vector2Int VideoDecoder::Size() const {
  return m_Impl ? Vector2Int{m_Impl->codec->width, m_Impl->codec->height} : Vector2Int{0, 0};
}

double VideoDecoder::FramesPerSecond() const { return m_Impl ? m_Impl->framesPerSecond : 0.0; }

bool VideoDecoder::NextFrame(std::vector<std::uint8_t>& o_Rgba, double& o_Seconds) {
  return m_Impl && m_Impl->Receive(o_Rgba, o_Seconds);
}

bool VideoDecoder::Rewind() {
  if (!m_Impl) return false;
  if (av_seek_frame(m_Impl->format, m_Impl->stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
  // Drops frames and references from the old position and takes the codec out of draining; without
  // it a codec that reached the end would accept no new packets.
  avcodec_flush_buffers(m_Impl->codec);
  m_Impl->draining = false;
  return true;
}

}  // namespace Engine
