// WorldLabelLayer: texts and icons that belong to 3D objects (the name, stars and stats of a
// revealed card, the room's title and arrows), drawn as UI over the world: one screen-space
// canvas, below the dialogs, whose panels follow their world anchors. Every frame (late) each
// panel is put where its anchor is on screen, turned with the anchor's roll and stretched to the
// anchor's projected size (a card spinning about its vertical axis narrows its labels with it),
// hidden when its anchor is inactive, behind the camera, reports itself not visible or lies under
// a nearer anchor (UI draws over the whole world), and drawn farther panels first. An upright
// panel (PanelPose::Upright) follows neither the roll nor a mirror of its anchor: numbers on a card
// tilted in a hand row, or seen from its back, still read the right way up.
//
//     RectTransform* panel = WorldLabelLayer::Get().AddPanel(card->transform(), {2, 2.9f}, {150, 216});
//     Tolm::Ui::Label(panel, "Ember Fox", "card_name");
//     ...
//     WorldLabelLayer::Get().RemovePanel(panel);   // when the card goes (OnDestroy)
//
// The layer is a root object of the scene made on first use ("WorldLabelLayer"). Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/math/vector2.h"
#include "platform/object.h"
#include "platform/transform.h"
#include "platform/ui/rect_transform.h"

class WorldLabelLayer : public platform::Component {
public:
    // How a panel turns with its anchor: with the anchor's roll on screen, or never (upright).
    enum class PanelPose { FollowAnchor, Upright };

    // Draw order of the layer's canvas: under the dialogs (0 and up).
    static constexpr int kSortingOrder = -10;

    // The scene's layer, made when there is none.
    static WorldLabelLayer& Get();
    // The layer when one exists (never makes one).
    static WorldLabelLayer* Find();

    // A panel of `designSize` canvas units laid over the rectangle of `worldSize` (in the anchor's
    // local units, centred on it); `visible`, when given, is asked every frame.
    platform::ui::RectTransform* AddPanel(platform::Transform& anchor, platform::Vector2 worldSize,
                                          platform::Vector2 designSize, std::function<bool()> visible = {},
                                          PanelPose pose = PanelPose::FollowAnchor);
    void RemovePanel(platform::ui::RectTransform* panel);
    // Places every panel now (the frame does it late anyway).
    void Refresh();

    void LateUpdate() override { Refresh(); }

private:
    struct Entry {
        platform::Ref<platform::ui::RectTransform> panel;
        platform::Ref<platform::Transform> anchor;
        platform::Vector2 worldSize;
        platform::Vector2 designSize;
        std::function<bool()> visible;
        PanelPose pose = PanelPose::FollowAnchor;
        float depth = 0;
        bool shown = false;  // scratch of Refresh
    };
    std::vector<Entry> entries_;
};
