/*
 * Turns a finished layout into one glyph quad per visible character, with corners from the
 * caller's mesh when it fits the layout and from the layout itself otherwise.
 */
#include "platform/ui/text_draw.h"

#include <cmath>

#include "platform/render/draw_list.h"
#include "platform/render/ui_geometry.h"

namespace platform::ui {

void DrawLaidOutText(UiDrawContext& ctx, const TextLayout& layout, const std::vector<Vector3>* vertices,
                     Color32 color, bool useOwnColors) {
    // Three characters need exactly 12 vertices; a null or differently sized mesh is ignored as a
    // whole.
    const bool haveVertices = vertices && vertices->size() == layout.characters.size() * 4;
    for (std::size_t i = 0; i < layout.characters.size(); ++i) {
        const LaidOutCharacter& c = layout.characters[i];
        // The index still advances, so later characters keep their own four vertices.
        if (!c.visible) continue;
        // A markup colour replaces the label's colour but still fades with the label's alpha.
        Color32 shown = useOwnColors && c.hasOwnColor
                            ? render::Modulate(c.color, Color32(255, 255, 255, color.a), ctx.alpha)
                            : render::Modulate(color, Color32(255, 255, 255, 255), ctx.alpha);
        if (shown.a == 0) continue;
        Vector3 local[4];
        if (haveVertices) {
            for (int k = 0; k < 4; ++k) local[k] = (*vertices)[i * 4 + k];
        } else {
            local[0] = Vector3(c.bottomLeft.x, c.bottomLeft.y);
            local[1] = Vector3(c.bottomLeft.x, c.topRight.y);
            local[2] = Vector3(c.topRight.x, c.topRight.y);
            local[3] = Vector3(c.topRight.x, c.bottomLeft.y);
        }
        render::GlyphQuad g;
        g.codepoint = c.codepoint;
        // Converts layout units to pixels: size 14 at 2 pixels per unit gives 28.
        g.pixelSize = c.size * ctx.pixelsPerUnit;
        g.style = c.style;
        g.color = shown;
        for (int k = 0; k < 4; ++k) {
            // Depth takes part in the transform and is then dropped, as the quad's corners are
            // flat.
            Vector3 s = ctx.toScreen.MultiplyPoint3x4(local[k]);
            g.corners[k] = {s.x, s.y};
        }
        ctx.list.AddGlyph(g);
    }
}

}  // namespace platform::ui
