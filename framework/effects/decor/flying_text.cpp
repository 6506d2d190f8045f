/*
 * Moves, fades and shrinks a label each frame until its alpha runs out, then destroys the object.
 */
#include "framework/effects/decor/flying_text.h"

#include "platform/engine.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace Tolm {

using platform::Vector3;

void FlyingText::Awake() {
    messess = GetComponent<platform::ui::Text>();
    const Vector3 scale = transform().LocalScale();
    startScale = platform::Vector2(scale.x, scale.y);
}

void FlyingText::Init(const std::string& text, float spe, float dur) {
    if (messess) messess->SetText(text);
    speed = spe;
    duration = dur;
    randomPosX.x = platform::Engine::Current().Random().Range(-1.0f, 1.0f);
}

void FlyingText::Update() {
    if (alpha > 0.0f) {
        auto& random = platform::Engine::Current().Random();
        const float dt = platform::Time::DeltaTime();
        const Vector3 p = transform().Position();
        const float r = random.Range(0.5f, 0.9f);
        // The blend applies to both axes: x closes 50 to 90 percent of its remaining gap each
        // frame, and y gains only that share of speed * dt. With speed 1, dt 0.02 and r 0.7, y
        // rises 0.014.
        transform().SetPosition(Vector3::LerpUnclamped(p, Vector3(randomPosX.x, p.y + speed * dt, p.z), r));
        alpha -= dt / duration;
        if (messess) {
            platform::Color color = messess->GetColor();
            color.a = alpha;
            messess->SetColor(color);
            // Maps alpha 1 to full scale, 0.4 to 0.7 and 0 to half.
            const float shrink = alpha * 0.5f + 0.5f;
            messess->transform().SetLocalScale(Vector3(startScale.x * shrink, startScale.y * shrink, 0.0f));
        }
    }
    // Tested after the fade step, so the frame that uses up alpha also destroys the object.
    if (alpha <= 0.0f) platform::Destroy(&gameObject());
}

}  // namespace Tolm
