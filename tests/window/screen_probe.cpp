// screen_probe: reads screenshots for the window test.
//
//   screen_probe find-button SHOT.png [VARIATION]
//                                       prints "x y", the centre of the largest area drawn in the
//                                       colours of the theme's button of VARIATION ("primary" when
//                                       not given; "danger" finds an ad's close button); exit 3
//                                       when there is none
//   screen_probe changed A.png B.png    exit 0 when the pictures differ in enough pixels, else 1
//   screen_probe drawn SHOT.png         exit 0 when the picture shows more than a plain fill

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/texture.h"
#include "platform/ui/theme.h"

namespace {

constexpr int kNoButton = 3;
// A tappable button is at least this many pixels high; smaller matches are decoration.
constexpr int kMinButtonHeight = 30;
constexpr int kMinButtonWidth = 44;
constexpr std::size_t kMinChangedPixels = 400;
// A screen that has drawn a scene shows at least this many colours (a gradient, a button).
constexpr std::size_t kMinDrawnColors = 8;

std::optional<platform::Texture> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto picture = platform::Texture::DecodePng(bytes);
    if (!picture) std::cerr << "screen_probe: cannot read " << path << "\n";
    return picture;
}

// Whether `c` lies near the segment from `a` to `b` in RGB.
bool NearGradient(platform::Color32 c, platform::Color32 a, platform::Color32 b, float tolerance) {
    const float ax = a.r, ay = a.g, az = a.b;
    const float dx = b.r - ax, dy = b.g - ay, dz = b.b - az;
    const float len2 = dx * dx + dy * dy + dz * dz;
    float t = len2 > 0 ? ((c.r - ax) * dx + (c.g - ay) * dy + (c.b - az) * dz) / len2 : 0;
    t = std::fmin(1.f, std::fmax(0.f, t));
    const float ex = c.r - (ax + t * dx), ey = c.g - (ay + t * dy), ez = c.b - (az + t * dz);
    return ex * ex + ey * ey + ez * ez <= tolerance * tolerance;
}

int FindButton(const platform::Texture& shot, const std::string& variation) {
    // The fill of the button in any live state (the pointer may rest on it).
    std::vector<std::pair<platform::Color32, platform::Color32>> fills;
    for (auto state : {platform::ui::StyleState::Normal, platform::ui::StyleState::Hover,
                       platform::ui::StyleState::Pressed, platform::ui::StyleState::Focus}) {
        const platform::ui::StyleBox& box = platform::ui::Theme::Current().GetStyle("button", state, variation);
        fills.emplace_back(box.gradient ? box.gradientTop : box.background,
                           box.gradient ? box.gradientBottom : box.background);
    }
    const int w = shot.Width(), h = shot.Height();
    std::vector<char> mask(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const platform::Color32 c = shot.GetPixel(x, y);
            for (const auto& [top, bottom] : fills)
                if (NearGradient(c, top, bottom, 14.f)) mask[static_cast<std::size_t>(y) * w + x] = 1;
        }
    // The largest connected area of button colour.
    struct Area {
        std::size_t pixels = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    } best;
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        if (mask[static_cast<std::size_t>(start)] != 1) continue;
        Area area{0, w, h, -1, -1};
        stack.assign(1, start);
        mask[static_cast<std::size_t>(start)] = 2;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int x = at % w, y = at / w;
            ++area.pixels;
            area.x0 = std::min(area.x0, x), area.x1 = std::max(area.x1, x);
            area.y0 = std::min(area.y0, y), area.y1 = std::max(area.y1, y);
            const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (const auto& n : next) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
                const std::size_t k = static_cast<std::size_t>(n[1]) * w + n[0];
                if (mask[k] == 1) {
                    mask[k] = 2;
                    stack.push_back(n[1] * w + n[0]);
                }
            }
        }
        if (area.pixels > best.pixels) best = area;
    }
    if (best.pixels == 0 || best.x1 - best.x0 + 1 < kMinButtonWidth || best.y1 - best.y0 + 1 < kMinButtonHeight) {
        std::cerr << "screen_probe: no area in the " << variation << " button's colours\n";
        return kNoButton;
    }
    // Texture rows run from the bottom; the screen's y runs down.
    std::cout << (best.x0 + best.x1) / 2 << " " << h - 1 - (best.y0 + best.y1) / 2 << "\n";
    return 0;
}

int Drawn(const platform::Texture& shot) {
    std::vector<std::uint32_t> seen;
    for (int y = 0; y < shot.Height(); y += 3)
        for (int x = 0; x < shot.Width(); x += 3) {
            const platform::Color32 c = shot.GetPixel(x, y);
            const std::uint32_t rgb = static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
            if (std::find(seen.begin(), seen.end(), rgb) == seen.end()) seen.push_back(rgb);
            if (seen.size() >= kMinDrawnColors) return 0;
        }
    return 1;
}

int Changed(const platform::Texture& a, const platform::Texture& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        std::cout << "the screen changed size\n";
        return 0;
    }
    std::size_t differing = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const platform::Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) ++differing;
        }
    std::cout << differing << " pixels changed\n";
    return differing >= kMinChangedPixels ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "find-button" && (argc == 3 || argc == 4)) {
        auto shot = Read(argv[2]);
        return shot ? FindButton(*shot, argc == 4 ? argv[3] : "primary") : 2;
    }
    if (command == "drawn" && argc == 3) {
        auto shot = Read(argv[2]);
        return shot ? Drawn(*shot) : 2;
    }
    if (command == "changed" && argc == 4) {
        auto a = Read(argv[2]), b = Read(argv[3]);
        return a && b ? Changed(*a, *b) : 2;
    }
    std::cerr << "usage: screen_probe find-button SHOT.png [VARIATION] | changed A.png B.png | drawn SHOT.png\n";
    return 2;
}
