#pragma once
// SdlFrameCache: most screens draw the same commands frame after frame, or change only their
// last ones (a card moving over a still background). The software renderer pays for every pixel
// of every command again, so the cache keeps a copy of the target as it stood after the longest
// run of leading commands that stayed the same, and the next frame that starts with that run
// copies it back (one unblended blit) and draws only the rest. Commands compare exactly (every
// coordinate, colour and texture version), so the target ends up with the pixels drawing all of
// them would give. Internal to the SDL render backend.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/math/color32.h"
#include "platform/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

// Whether two commands draw the same pixels: equal in every value, and their texture (if any) at
// the same version as when `a` was recorded (`versionA`).
bool SameCommand(const render::DrawCommand& a, std::uint64_t versionA, const render::DrawCommand& b);

class SdlFrameCache {
public:
    explicit SdlFrameCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlFrameCache();
    SdlFrameCache(const SdlFrameCache&) = delete;
    SdlFrameCache& operator=(const SdlFrameCache&) = delete;

    // Starts a frame of `list` drawn with `clear` into the viewport `viewport` (x, y, w, h): when
    // the kept copy still holds its leading commands, returns how many commands it holds; the
    // caller then calls PutBack() and resumes drawing there, or Forget() and draws everything
    // (as it does when this returns 0). `enabled` false (a renderer the copies do not pay off
    // for) drops the copy and always returns 0.
    std::size_t Begin(const render::DrawList& list, Color32 clear, const int (&viewport)[4], bool enabled);
    // Puts the kept copy back on the target.
    void PutBack();
    // Drops the kept copy: its commands would draw differently now.
    void Forget();
    // Whether the caller should call Keep() before drawing command `index` (or, at the list's
    // end, after the last): where this frame's run of unchanged commands ends.
    bool KeepAt(std::size_t index) const { return keepAt_ == index; }
    // Copies the whole target as it is now, as the picture of this frame's first KeepAt commands.
    void Keep();
    // Ends the frame: remembers its commands for the next frame's comparison.
    void End(const render::DrawList& list);

    // Commands put back from the copy in the last frame (0: it was drawn from the start).
    std::size_t Reused() const { return reused_; }

private:
    void Drop();

    SDL_Renderer* renderer_;
    std::vector<render::DrawCommand> previous_;
    std::vector<std::uint64_t> previousVersions_;  // texture version per command (0: none)
    Color32 clear_{};
    int viewport_[4] = {0, 0, 0, 0};
    int targetW_ = 0, targetH_ = 0;
    SDL_Texture* copy_ = nullptr;  // the whole target after its first `held_` commands
    std::size_t held_ = 0;
    std::size_t keepAt_ = static_cast<std::size_t>(-1);
    std::size_t same_ = 0;  // leading commands like the last frame's
    std::size_t reused_ = 0;
};

}  // namespace platform::sdl
