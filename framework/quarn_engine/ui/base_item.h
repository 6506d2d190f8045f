// QuarnEngine::UI::BaseItem<T>: the base of one item view that shows a datum of type T in a
// BaseBox. T is a nullable handle (a pointer, shared_ptr or Ref): its default value means "no
// datum", and == compares identity.
//
//     class RewardView : public BaseItem<std::shared_ptr<Reward>> {
//         void setData(const std::shared_ptr<Reward>& reward) override {
//             BaseItem::setData(reward);
//             amount->SetText(reward ? std::to_string(reward->amount) : "");
//         }
//     };
//
// The action lists are shared event objects: a box hands its lists to every view it binds, so a
// listener added to the box's event hears every view.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/quarn_engine/ui/event_with_object.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/transform.h"

namespace QuarnEngine::UI {

using EventWithObjectList = std::vector<std::shared_ptr<EventWithObject>>;

template <class T>
class BaseItem : public platform::Component {
public:
    using DataType = T;

    BaseItem() = default;
    BaseItem(const BaseItem& other) = default;

    T _data{};
    // A datum set in the scene, shown when the item starts.
    T _initData{};
    // Fired with the datum.
    EventWithObjectList onDataAction;
    // Fired with the item itself (a platform::Object*).
    EventWithObjectList onItemAction;
    // The owning box, set by the box.
    platform::Ref<platform::Transform> parentBox;
    // Shows an entry of its box's current data.
    bool Using = false;
    // Was idle before the last repaint, or is newly taken.
    bool Dirty = false;
    // Position of its entry in the box's data.
    std::int32_t Index = 0;

    const T& Data() const { return _data; }
    // Writing the datum draws it (setData).
    void SetData(const T& data) { setData(data); }

    // First start: shows `_initData` when one is set.
    void Start() override {
        if (_initData != T{}) setData(_initData);
    }
    // Stores the datum; derived views draw it and call this base.
    virtual void setData(const T& data) { _data = data; }
    // Draws the current datum again.
    virtual void Refresh() { setData(_data); }
    virtual void executeFirst() { executeIndex(0); }
    void executeSecond() { executeIndex(1); }
    // Fires onDataAction[index] with the datum and onItemAction[index] with the item, each when
    // its list has that index.
    void executeIndex(int index) {
        if (index < 0) return;
        const auto i = static_cast<std::size_t>(index);
        if (i < onDataAction.size() && onDataAction[i]) onDataAction[i]->Invoke(std::any(_data));
        if (i < onItemAction.size() && onItemAction[i])
            onItemAction[i]->Invoke(std::any(static_cast<platform::Object*>(this)));
    }
    // Activates the item's object (`imediately` is for derived views with an entrance effect).
    virtual void show(bool imediately) {
        (void)imediately;
        gameObject().SetActive(true);
    }
    virtual void hide() { gameObject().SetActive(false); }
};

}  // namespace QuarnEngine::UI
