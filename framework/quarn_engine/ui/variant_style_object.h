// Dunvari::VariantStyleObject: switches an object between named styles; each style is a feedback
// action that plays when the style is chosen.
//
//     styles->datas = {{"win", winFlash}, {"lose", loseShake}};
//     styles->ExecuteStyle("win");   // plays winFlash
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/quarn_engine/ui/feed_back_action.h"
#include "platform/component.h"
#include "platform/object.h"

namespace Dunvari {

struct VariantStyleInfo {
    std::string styleName;
    platform::Ref<QuarnEngine::Core::FeedBackAction> feedBackAction;
};

class VariantStyleObject : public platform::Component {
public:
    VariantStyleObject() = default;
    VariantStyleObject(const VariantStyleObject& other) = default;

    std::vector<VariantStyleInfo> datas;

    // Plays the action of the first entry named exactly `style` (when it has one); no entry of
    // that name: nothing.
    void ExecuteStyle(std::string_view style);

    void RemapReferences(const platform::CloneMap& map) override {
        for (VariantStyleInfo& info : datas) map.Remap(info.feedBackAction);
    }
};

}  // namespace Dunvari
