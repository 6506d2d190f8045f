// TabCtrl: the album's rarity tabs: a tap scrolls the album to that rarity's section (0.5 s,
// during which scrolling does not switch tabs); scrolling lights the tab of the section in view.
// posCheck holds where each section starts in the content (for the collection shown); the album
// measures posCollection_1 and posCollection_2 when it fills a collection.
#pragma once

#include <array>
#include <vector>

#include "cards/album/button_tab.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

class TabCtrl : public platform::Component {
public:
    static constexpr float kScrollSeconds = 0.5f;

    std::array<int, 6> posCheck{};
    std::array<int, 6> posCollection_1{};
    std::array<int, 6> posCollection_2{};
    platform::Ref<platform::ui::RectTransform> content;
    std::vector<platform::Ref<ButtonTab>> buttonTabs;
    int currId = 0;
    platform::Tween tween;
    bool checkOnChangeValue = true;
    int _offSetY = 0;

    TabCtrl() = default;
    TabCtrl(const TabCtrl& other);

    void ClickTab(int id);
    void ScrollToRarity(int rarity);
    void OnChangeValue();
    int CheckCurrId() const;
    void ChangeCollection(int collection);

    void Awake() override;
    void Start() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void Light(int id);
    bool bound_ = false;
};
