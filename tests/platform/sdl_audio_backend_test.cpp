// The SDL_mixer backend on SDL's dummy audio device: clips with a file sound, clips without one
// are silent, and voices stop when told.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>
#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "platform/sdl/sdl_audio_backend.h"

// ALSA keeps the error-output object of a failed open until the process ends; the leak checker
// (in the sanitizer build) should not count it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libasound.so\n"; }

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

// Everything written to file descriptor 2 (the sound libraries write there directly) while it runs.
template <class F>
std::string CaptureStderrOf(F&& run) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "cardgame_audio_stderr.txt";
  std::fflush(stderr);
  std::cerr.flush();
  const int saved = dup(2);
  const int out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(out, 2);
  close(out);
  run();
  std::fflush(stderr);
  std::cerr.flush();
  dup2(saved, 2);
  close(saved);
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  return text;
}

// A machine without a sound device: ALSA has no "default" PCM (an empty configuration), and no
// sound server answers. The sound libraries' own complaints must not reach the terminal.
TEST(SdlAudioBackendTest, WithoutASoundDeviceOnlyTheGamesOneWarningShows) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "cardgame_no_sound_device";
  std::filesystem::create_directories(folder);
  { std::ofstream(folder / "asound.conf"); }
  unsetenv("SDL_AUDIODRIVER");
  setenv("ALSA_CONFIG_PATH", (folder / "asound.conf").c_str(), 1);
  setenv("PULSE_SERVER", ("unix:" + (folder / "no-pulse").string()).c_str(), 1);
  setenv("PIPEWIRE_REMOTE", (folder / "no-pipewire").c_str(), 1);
  setenv("JACK_NO_START_SERVER", "1", 1);
  std::unique_ptr<AudioBackend> backend;
  const std::string err = CaptureStderrOf([&] { backend = SdlAudioBackend::Create(folder); });
  EXPECT_EQ(dynamic_cast<SdlAudioBackend*>(backend.get()), nullptr) << "a sound device was found";
  EXPECT_NE(backend, nullptr);  // plays silently
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("audio: no sound device, playing silently"), std::string::npos) << err;
  EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
  backend.reset();
  for (const char* name : {"ALSA_CONFIG_PATH", "PULSE_SERVER", "PIPEWIRE_REMOTE", "JACK_NO_START_SERVER"})
    unsetenv(name);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace platform
