#pragma once
// Text: a UI label: UTF-8 text with rich-text markup, laid out in its rectangle and drawn with the
// UI font.
//
// The layout (one quad per character, text_layout.h) is rebuilt whenever the text, a setting, the
// rectangle or the installed font metrics change. Effects move characters through the mesh: after
// ForceMeshUpdate, MeshVertices holds four local corners per character (bottom-left, top-left,
// top-right, bottom-right) and what an effect writes there is drawn until the next rebuild.
// Components on the same object that implement IMeshModifier reshape the mesh on every rebuild.
// Markup colours override the label's colour; canvas groups fade both.
//
//     auto* label = RectTransform::Create("Gold", hud)->gameObject().AddComponent<Text>();
//     label->SetText("<b>1,250</b> gold");
//     label->SetFontSize(36);
//     label->alignment = TextAnchor::MiddleRight;

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/rect.h"
#include "platform/math/vector3.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_interfaces.h"
#include "platform/ui/text_layout.h"

namespace platform::ui {

class Text : public Graphic, public ILayoutElement {
public:
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);

    // The layout as it stands now (rebuilt first when stale).
    const TextLayout& GetLayout();
    // Characters as the player reads them, markup removed; index k owns MeshVertices()[4k..4k+3].
    const std::vector<LaidOutCharacter>& Characters() { return GetLayout().characters; }
    // Lays the text out now and rebuilds the mesh from it (running the mesh modifiers).
    void ForceMeshUpdate();
    // The drawn mesh, for effects to move.
    std::vector<Vector3>& MeshVertices() { return mesh_; }
    // The size the best fit chose (the font size without best fit).
    float FontSizeUsed() { return GetLayout().fontSizeUsed; }

    // Layout sizes: the unwrapped width, and the height wrapped at the current width.
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;

    void Draw(UiDrawContext& context) override;
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

private:
    TextLayoutSettings Settings(const Rect& rect) const;
    bool Stale(const TextLayoutSettings& settings) const;
    void BuildMesh();

    std::string text_;
    int fontSize_ = 14;

    TextLayout layout_;
    TextLayoutSettings laidOutWith_;
    std::string laidOutText_;
    std::uint64_t laidOutGeneration_ = 0;
    bool haveLayout_ = false;
    std::vector<Vector3> mesh_;

    // Preferred sizes, measured again only when their inputs change.
    struct Preferred {
        std::string text;
        TextLayoutSettings settings;
        float width = -1;
        std::uint64_t generation = 0;
        Vector2 size;
    };
    mutable Preferred preferred_;
    Vector2 MeasurePreferred() const;
};

}  // namespace platform::ui
