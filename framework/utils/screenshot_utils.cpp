#include "framework/utils/screenshot_utils.h"

#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/render/renderer.h"
#include "platform/texture.h"

namespace Tolm::Utils {

void TakeScreenShotUtils::ShareScreenshot() {
    if (isProcessing) return;
    StartRoutine(CaptureScreenshot());
}

namespace {
// Clears the busy flag however the capture ends: at its end, or when the routine is stopped
// with it waiting (its object deactivated or destroyed mid-capture destroys the routine's frame,
// while the component still exists).
struct BusyFlag {
    explicit BusyFlag(bool& flag) : flag(flag) { flag = true; }
    ~BusyFlag() { flag = false; }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;
    bool& flag;
};
}  // namespace

platform::Routine TakeScreenShotUtils::CaptureScreenshot() {
    BusyFlag busy(isProcessing);
    co_yield platform::WaitForEndOfFrame{};

    const platform::Texture screen = platform::render::Renderer::Current().CaptureFrame();
    const std::vector<std::uint8_t> png = screen.EncodeToPng();
    const std::string name = platform::Engine::Current().Clock().LocalNow().ToString("yyyy-MM-dd-HHmmss") + ".png";
    const std::string relative = std::string(kFolder) + "/" + name;
    const std::filesystem::path folder = platform::DataFolder::Path() / kFolder;
    platform::Log::Info("Path " + folder.string());

    platform::Status written =
        png.empty() ? platform::Status(platform::Error{platform::ErrorCode::Io, "the screen could not be encoded"})
                    : platform::Files::WriteBytes(relative, png);
    if (!written) {
        platform::Log::Error("screenshot not saved: " + written.error().message);
        co_return;
    }
    Share(folder / name);
}

void TakeScreenShotUtils::Share(const std::filesystem::path& file) {
    (void)file;  // no share sheet on a desktop: the picture stays in the data folder
}

}  // namespace Tolm::Utils
