/*
 * Remembers, for the current engine, which picture shows as the mouse cursor and with what hot
 * spot, and passes a request on to a backend only when it changes that. Set and Restore update the
 * remembered state before they call the backend, and SetBackend replays that state on a newly
 * installed one.
 */
#include "platform/input/cursor.h"

#include <algorithm>

#include "platform/internal/engine_service.h"
#include "platform/math/mathf.h"

namespace platform {
namespace {

struct CursorState {
    explicit CursorState(Engine&) {}
    RecordingCursorBackend recording;
    CursorBackend* backend = nullptr;  // null: the recording stand-in
    std::shared_ptr<const Texture> picture;
    std::uint64_t version = 0;
    int hotX = 0, hotY = 0;

    CursorBackend& Backend() { return backend ? *backend : recording; }
};

CursorState& State() { return internal::EngineService<CursorState>::Current(); }

}  // namespace

void Cursor::Set(std::shared_ptr<const Texture> picture, Vector2 hotspot) {
    if (!picture || picture->Empty()) {
        Restore();
        return;
    }
    CursorState& state = State();
    // A picture 32 pixels wide allows 0 to 31, so a hot spot of 40 becomes 31. Clamping comes
    // before the comparison below, so asking for 40 again still counts as a repeat.
    const int hotX = std::clamp(Mathf::RoundToInt(hotspot.x), 0, picture->Width() - 1);
    const int hotY = std::clamp(Mathf::RoundToInt(hotspot.y), 0, picture->Height() - 1);
    if (state.picture == picture && state.version == picture->Version() && state.hotX == hotX && state.hotY == hotY)
        return;
    state.picture = std::move(picture);
    // The parameter was moved from on the line above, so the version is read through the stored
    // pointer.
    state.version = state.picture->Version();
    state.hotX = hotX;
    state.hotY = hotY;
    state.Backend().Show(*state.picture, hotX, hotY);
}

void Cursor::Restore() {
    CursorState& state = State();
    if (!state.picture) return;
    state.picture.reset();
    state.version = 0;
    state.hotX = state.hotY = 0;
    state.Backend().ShowDefault();
}

bool Cursor::IsCustom() { return State().picture != nullptr; }

const std::shared_ptr<const Texture>& Cursor::Picture() { return State().picture; }

Vector2 Cursor::Hotspot() {
    const CursorState& state = State();
    return {static_cast<float>(state.hotX), static_cast<float>(state.hotY)};
}

void Cursor::SetBackend(CursorBackend* backend) {
    CursorState& state = State();
    state.backend = backend;
    if (state.picture) state.Backend().Show(*state.picture, state.hotX, state.hotY);
}

RecordingCursorBackend& Cursor::Recording() { return State().recording; }

}  // namespace platform
