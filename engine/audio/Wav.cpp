/*
 * Writes a clip's 16-bit samples behind a fixed 44-byte header, and works out a file's duration
 * from its chunk headers alone. Encode appends its numbers through Put16 and Put32, and ReadLength
 * reads them back with Get. Both sides work low byte first, whatever the machine's own byte order.
 */
#include "engine/audio/Wav.h"

#include <cstdint>
#include <fstream>

namespace engine {
namespace {

void Put16(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}

void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

uint32_t Get(const unsigned char* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

}  // namespace

std::string Wav::Encode(const AudioClip& clip) {
  const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
  const uint32_t channels = static_cast<uint32_t>(clip.channels);
  const uint32_t rate = static_cast<uint32_t>(clip.frequency);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out the 8 bytes up to and including itself: 44 - 8 = 36.
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, channels);
  Put32(out, rate);
  // Bytes per second, the divisor in ReadLength: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
  Put32(out, rate * channels * 2);
  Put16(out, channels * 2);
  Put16(out, 16);
  out += "data";
  Put32(out, dataBytes);
  for (int16_t s : clip.samples) Put16(out, static_cast<uint16_t>(s));
  return out;
}

float Wav::ReadLength(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[12];
  if (!in.read(reinterpret_cast<char*>(header), 12)) return 0;
  if (std::string(reinterpret_cast<char*>(header), 4) != "RIFF" ||
      std::string(reinterpret_cast<char*>(header) + 8, 4) != "WAVE")
    return 0;
  uint32_t bytesPerSecond = 0;
  unsigned char chunk[8];
  while (in.read(reinterpret_cast<char*>(chunk), 8)) {
    std::string id(reinterpret_cast<char*>(chunk), 4);
    uint32_t size = Get(chunk + 4, 4);
    if (id == "fmt " && size >= 16) {
      unsigned char fmt[16];
      if (!in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
      bytesPerSecond = Get(fmt + 8, 4);
      // An odd chunk is followed by a pad byte that its size leaves out: sizes 17 and 18 both skip
      // 2 more bytes.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (id == "data") {
      return bytesPerSecond > 0 ? static_cast<float>(size) / bytesPerSecond : 0;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return 0;
}

}  // namespace engine
