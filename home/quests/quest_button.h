// QuestButton and ItemQuestButton: the older home quest button (a click-sound button holding one
// quest preview). Their update operations do nothing: the button shows no quest.
#pragma once

#include <memory>
#include <vector>

#include "home/hub/customize_button.h"
#include "home/quests/quest_data.h"
#include "home/quests/quest_fill_bar.h"
#include "home/quests/so_quest_data.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class ItemQuestButton : public platform::Component {
public:
    platform::Ref<platform::ui::Image> _iconQuest;
    platform::Ref<platform::ui::Text> _textQuest, _textCurrentProgress;
    platform::Ref<QuestFillBar> _imgProgress;
    platform::Ref<platform::GameObject> _objClaim;
    std::shared_ptr<SO_QuestData> _soQuestData;
    QuestData _questData;
    std::vector<QuestData> _questDataList;

    ItemQuestButton() = default;
    // Copies _questData and the list by value, but the shared_ptr still points to the same
    // SO_QuestData, so a change made through one clone shows in the others.
    ItemQuestButton(const ItemQuestButton& other) = default;
    // Only the five scene references are remapped; the quest data fields hold no scene objects and
    // stay as copied.
    void RemapReferences(const platform::CloneMap& map) override {
        map.Remap(_iconQuest);
        map.Remap(_textQuest);
        map.Remap(_textCurrentProgress);
        map.Remap(_imgProgress);
        map.Remap(_objClaim);
    }

    void UpdateQuestButton() {}
};

class QuestButton : public CustomizeButton {
public:
    platform::Ref<ItemQuestButton> _itemQuestButton;

    QuestButton() = default;
    QuestButton(const QuestButton& other) = default;
    void RemapReferences(const platform::CloneMap& map) override {
        // The base class remaps what it holds first; leaving this call out would skip its
        // references in a clone.
        CustomizeButton::RemapReferences(map);
        // Only the link to the preview is remapped here, as ItemQuestButton remaps its own fields.
        map.Remap(_itemQuestButton);
    }

    void UpdateButton() {}
};
