#include "framework/widgets/text_effects/wobbling_text.h"

#include <cmath>
#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/ui/text_layout.h"

namespace Tolm {

void WobblingText::Clone(const WobblingText& wobble) {
    amount = wobble.amount;
    speed = wobble.speed;
}

void WobblingText::Awake() {
    platform::ui::Text* label = GetComponent<platform::ui::Text>();
    if (!label) label = gameObject().AddComponent<platform::ui::Text>();
    textField = label;
    baseOffset = platform::Engine::Current().Random().Range(0.0f, 0.2f);
}

void WobblingText::Update() {
    platform::ui::Text* label = textField.Get();
    if (!label) return;
    // The mesh is rebuilt from the layout each frame, so offsets never accumulate.
    label->ForceMeshUpdate();
    std::vector<platform::Vector3>& vertices = label->MeshVertices();
    const std::size_t characterCount = label->Characters().size();
    const float t = platform::Time::TimeSinceStart();

    // Walk code points, not bytes: the label lays out one character per code point.
    const std::u32string text = platform::ui::DecodeUtf8(label->GetText());
    std::int32_t k = 0;
    bool insideTag = false;
    for (char32_t c : text) {
        if (endIndex_ >= 0 && k >= endIndex_) break;
        if (c == U'<') {
            insideTag = true;
            continue;
        }
        if (insideTag) {
            if (c == U'>') insideTag = false;
            continue;
        }
        // Markup the label kept as text (an unknown tag) can leave fewer laid-out characters than
        // this walk counts; stop rather than reach past the mesh.
        if (static_cast<std::size_t>(k) >= characterCount || static_cast<std::size_t>(k) * 4 + 3 >= vertices.size())
            break;
        const float offset = amount * std::sin(baseOffset + static_cast<float>(k) * 0.5f + t * speed);
        platform::Vector3* quad = &vertices[static_cast<std::size_t>(k) * 4];
        quad[0].y += offset * bottomModifier;
        quad[1].y += offset * topModifier;
        quad[2].y += offset * topModifier;
        quad[3].y += offset * bottomModifier;
        ++k;
    }
    // The label draws MeshVertices as they stand, so nothing needs handing back.
}

}  // namespace Tolm
