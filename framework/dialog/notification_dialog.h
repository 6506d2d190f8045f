// Tolm::NotificationDialog: the toast, a short message that rises into place, waits, fades out
// and destroys itself. Made only by DialogManager::ShowNotification, from the template at
// "View/UI/NotificationDialog"; never registered with the manager.
//
// Time line, in game time from Play (time scale 0 freezes it), run by the platform's tweens:
//   0 s      the panel jumps to height pointYSpawn; alpha rises to 1 over 0.1 s and the panel
//            moves to moveY over 0.5 s with an out-back ease (a slight overshoot);
//   0.5 s    after the move, it waits delayHide seconds;
//   +0.2 s   alpha falls to 0, then the toast's object is destroyed.
// So a toast stays for 0.5 s + delayHide + 0.2 s.
//
// The template wires `pivotTransform` (the moving panel) and `messageLabel`; the canvas group is
// taken from the toast's own object when it is created. Any of them may be missing: the time
// line and the self-destruction run regardless. The tweens belong to the panel and the canvas
// group, so a toast destroyed early (replaced by a newer one) takes them with it.
#pragma once

#include <string>

#include "framework/dialog/dialog.h"
#include "platform/clone_map.h"
#include "platform/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Tolm {

class NotificationDialog : public Dialog {
public:
    // Length of each step of the time line, in seconds.
    static constexpr float kFadeInSeconds = 0.1f;
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kFadeOutSeconds = 0.2f;

    // The moving panel; its anchored Y position is animated.
    platform::Ref<platform::ui::RectTransform> pivotTransform;
    // The label that shows the message.
    platform::Ref<platform::ui::Text> messageLabel;
    // Fades the whole toast; taken from the toast's own object in Awake.
    platform::Ref<platform::ui::CanvasGroup> canvasGroup;

    NotificationDialog() = default;
    NotificationDialog(const NotificationDialog& other) = default;

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;
    // The base Show, then the panel's anchored Y position set to 0 at once.
    void Show(Action onShow = {}) override;

    // Sets the message label's text and runs the time line above.
    void Play(const std::string& message, float delayHide, float pointYSpawn, float moveY);

private:
    // After the move: waits `delayHide`, fades out, destroys the toast.
    void FadeOutAndDestroy(float delayHide);
    void SetPanelY(float y);
};

}  // namespace Tolm
