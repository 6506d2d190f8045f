// The SDL_mixer backend on SDL's dummy audio device: clips with a file sound, clips without one
// are silent, and voices stop when told.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/sdl/sdl_audio_backend.h"

namespace platform {
namespace {

// A second of 8-bit mono silence at 8 kHz as a WAV file.
void WriteWav(const std::filesystem::path& path) {
  const std::uint32_t rate = 8000, samples = 8000;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + samples);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);      // PCM
  u16(1);      // mono
  u32(rate);
  u32(rate);   // bytes per second
  u16(1);      // block align
  u16(8);      // bits per sample
  out.write("data", 4);
  u32(samples);
  std::vector<char> silence(samples, static_cast<char>(128));
  out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

TEST(SdlAudioBackendTest, FilesSoundAndMissingClipsAreSilent) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "cardgame_sdl_audio_test";
  std::filesystem::create_directories(folder);
  WriteWav(folder / "beep.wav");
  std::unique_ptr<AudioBackend> backend = SdlAudioBackend::Create(folder);
  auto* sdl = dynamic_cast<SdlAudioBackend*>(backend.get());
  if (!sdl) GTEST_SKIP() << "no dummy audio driver in this SDL build";
  EXPECT_TRUE(sdl->HasSound("beep"));
  EXPECT_FALSE(sdl->HasSound("missing"));
  EXPECT_FALSE(sdl->HasSound("../beep"));
  AudioClip beep("beep", 1.0f), missing("missing", 1.0f);
  sdl->Start(1, beep, VoiceSettings{0.5f, 1.0f, true});
  sdl->Start(2, missing, VoiceSettings{});
  EXPECT_TRUE(sdl->IsSounding(1));
  EXPECT_FALSE(sdl->IsSounding(2));
  sdl->Pause(1);
  sdl->Resume(1);
  sdl->Stop(1);
  sdl->Stop(2);
  EXPECT_FALSE(sdl->IsSounding(1));
  backend.reset();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace platform
