// CPU time per frame of the desktop window under a virtual X display (Xvfb), with SDL's software
// renderer and with the renderer SDL picks for the window. Run it under xvfb-run:
//
//     xvfb-run -a -s "-screen 0 1024x1024x24" build/release/bench/bench_window_frame
//
// Each run opens the window on the game's current first scene (the empty start-up scene: the
// home screen does not exist yet) for 300 frames. "paced" runs at 60 frames per second as a
// player's window does, so cpu_share is the part of one core the game takes; "unpaced" steps as
// fast as it can, the cost of one frame alone. The counters count this process (every thread:
// Mesa's GL drivers draw on their own) from the opened window on, and, when it can be found, the
// X server that shows it. On X11 SDL presents even its software renderer's frames through a GL
// texture, so the software figures include an upload per frame.

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine.h"
#include "platform/sdl/window.h"

namespace {

double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The pid of the X server of $DISPLAY (":N" on its command line), or 0.
long XServerPid() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return 0;
    const std::string want(display);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(entry.path() / "cmdline", std::ios::binary);
        std::string cmdline((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string program = cmdline.substr(0, cmdline.find('\0'));
        if (program.find("Xvfb") == std::string::npos && program.find("Xorg") == std::string::npos) continue;
        // The display is one whole argument.
        if (cmdline.find(std::string(1, '\0') + want + '\0') != std::string::npos) return std::stol(name);
    }
    return 0;
}

// User + system CPU seconds of a process, from /proc/<pid>/stat; 0 when unreadable.
double CpuSecondsOf(long pid) {
    if (pid <= 0) return 0;
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    // Fields after the command: state is field 3; utime and stime are fields 14 and 15.
    std::size_t pos = close + 2;
    unsigned long long utime = 0, stime = 0;
    for (int field = 3; field <= 15 && pos < stat.size(); ++field) {
        const auto next = stat.find(' ', pos);
        if (field == 14) utime = std::stoull(stat.substr(pos, next - pos));
        if (field == 15) stime = std::stoull(stat.substr(pos, next - pos));
        pos = next == std::string::npos ? stat.size() : next + 1;
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void BM_WindowFrame(benchmark::State& state) {
    const bool accelerated = state.range(0) != 0;
    const bool paced = state.range(1) != 0;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("needs an X display: run under xvfb-run");
        return;
    }
    constexpr int kFrames = 300;
    const long server = XServerPid();
    double cpu = 0, serverCpu = 0, wall = 0;
    std::string rendererName;
    for (auto _ : state) {
        platform::Engine engine;
        platform::sdl::WindowOptions options;
        options.preferAcceleratedRenderer = accelerated;
        options.maxFrames = kFrames;
        if (!paced) options.fixedDeltaSeconds = 1.0 / 60;
        // From the open window on: opening it (and compiling Mesa's shaders) is no frame.
        double cpu0 = 0, server0 = 0;
        std::chrono::steady_clock::time_point wall0;
        options.onOpened = [&] {
            cpu0 = ProcessCpuSeconds();
            server0 = CpuSecondsOf(server);
            wall0 = std::chrono::steady_clock::now();
        };
        if (platform::sdl::RunWindow(engine, options) != 0) {
            state.SkipWithError("the window did not open");
            return;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        cpu += ProcessCpuSeconds() - cpu0;
        serverCpu += CpuSecondsOf(server) - server0;
        rendererName = platform::sdl::LastWindowRendererName();
    }
    const double frames = static_cast<double>(kFrames) * static_cast<double>(state.iterations());
    state.counters["cpu_ms_per_frame"] = 1000.0 * cpu / frames;
    state.counters["cpu_share"] = cpu / wall;
    if (server > 0) state.counters["xserver_ms_per_frame"] = 1000.0 * serverCpu / frames;
    state.SetLabel("renderer " + rendererName);
}

BENCHMARK(BM_WindowFrame)
    ->ArgNames({"sdl_picks", "paced"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
