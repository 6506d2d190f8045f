#pragma once
// SdlFrameCache: most screens draw the same commands frame after frame, or change only a few of
// them (a card moving over a still background). The software renderer pays for every pixel of
// every command again, so the cache keeps two copies of the target:
//   - the last frame, whole. When only some commands changed, the next frame puts it back and
//     draws anew only inside the damaged area: the bounds of every command that differs from the
//     last frame's at its place in the list (where it was and where it is now), every command
//     clipped to that area. Outside it every command draws what it drew last frame.
//   - the target after the longest run of leading commands that stayed the same. A frame that
//     starts with that run puts it back (inside the damaged area, or whole when the frame is
//     drawn whole) and draws only the rest.
// Commands compare exactly (every coordinate, colour, texture version and the pixels they may
// touch after their clip), so the target ends up with the pixels drawing all of them would give.
// Internal to the SDL render backend.

#include <SDL_rect.h>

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

    // Starts a frame of `list` drawn with `clear` into the viewport `viewport` (x, y, w, h).
    // `bounds` holds, per command, the pixels (viewport coordinates, y down) it may touch, its
    // clip applied (empty for a clip change). Returns how many leading commands the kept copy
    // holds (0: none); the caller then either repairs the frame (Repairable(), Repair()), or
    // calls PutBack() and resumes drawing there, or Forget() and draws everything (as it does
    // when this returns 0). `enabled` false (a renderer the copies do not pay off for) drops the
    // copies and always returns 0.
    std::size_t Begin(const render::DrawList& list, const std::vector<SDL_Rect>& bounds, Color32 clear,
                      const int (&viewport)[4], bool enabled);
    // Whether the frame may be drawn as the last frame with only Damaged() drawn anew.
    bool Repairable() const { return repairable_; }
    // The pixels (viewport coordinates) where this frame may differ from the last.
    const SDL_Rect& Damaged() const { return damaged_; }
    // Puts the last frame back and, inside Damaged(), the copy of the leading commands (or the
    // clear colour when there is none); returns the command to resume drawing at, every command
    // from there then drawn clipped to Damaged().
    std::size_t Repair();
    // Puts the kept copy of the leading commands back whole.
    void PutBack();
    // Drops the kept copy of the leading commands: its commands would draw differently now.
    void Forget();
    // Whether the caller should call Keep() before drawing command `index` (or, at the list's
    // end, after the last): where this frame's run of unchanged commands ends.
    bool KeepAt(std::size_t index) const { return keepAt_ == index; }
    // Copies the whole target as it is now, as the picture of this frame's first KeepAt commands.
    void Keep();
    // Ends the frame: remembers its commands and their bounds for the next frame's comparison
    // and copies what it drew as the last frame (`keepLast` false: the next frame would draw some
    // of it differently, so it is not put back). `skipped` counts the commands the frame did not
    // draw (they lay outside Damaged()).
    void End(const render::DrawList& list, const std::vector<SDL_Rect>& bounds, bool keepLast, std::size_t skipped);

    // Commands put back from a copy in the last frame rather than drawn (0: it was drawn whole).
    std::size_t Reused() const { return reused_; }
    // Pixels drawn anew in the last frame when it was repaired (-1: it was not).
    long RepairedPixels() const { return repairedPixels_; }

private:
    void Drop();
    void DropLast();
    // Reads `area` (target coordinates) of the target into `copy` (made when null).
    bool Read(SDL_Texture*& copy, const SDL_Rect& area);

    SDL_Renderer* renderer_;
    std::vector<render::DrawCommand> previous_;
    std::vector<std::uint64_t> previousVersions_;  // texture version per command (0: none)
    std::vector<SDL_Rect> previousBounds_;
    Color32 clear_{};
    int viewport_[4] = {0, 0, 0, 0};
    int targetW_ = 0, targetH_ = 0;
    SDL_Texture* copy_ = nullptr;  // the whole target after its first `held_` commands
    std::size_t held_ = 0;
    SDL_Texture* last_ = nullptr;  // the whole target after the last frame
    bool lastHeld_ = false;
    int wholeFrames_ = 0;  // frames in a row not repaired
    bool repairable_ = false;
    bool enabled_ = false;    // this frame uses the copies
    bool repairing_ = false;  // this frame was repaired
    std::size_t repairStart_ = 0;
    SDL_Rect damaged_{0, 0, 0, 0};
    std::size_t keepAt_ = static_cast<std::size_t>(-1);
    std::size_t same_ = 0;  // leading commands like the last frame's
    std::size_t reused_ = 0;
    long repairedPixels_ = -1;
};

}  // namespace platform::sdl
