// QuarnEngine::UI::BaseBox<TItem, TData>: a data-bound list of item views (TItem, a
// BaseItem<TData>). Writing DataSource repaints: every view is hidden, then entry i of the data
// is bound to a view (reused in list order, cloned from `templateItem` under `attachMent` only
// when every view is in use) and shown; views beyond the data stay hidden, none is destroyed.
// With `findExistData`, an entry keeps the view that already shows that very datum. After the
// repaint every ILayoutGroup on `attachMent` repositions the views.
//
//     box->templateItem = rewardViewTemplate;   // an inactive view in the scene
//     box->attachMent = &grid->gameObject();
//     box->SetDataSource({gold, gems});         // two views, laid out by the grid
//
// TData is a nullable handle with identity ==, a default value meaning "no datum", and <.
#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/layout/i_layout_group.h"
#include "framework/quarn_engine/ui/base_item.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/templates.h"

namespace QuarnEngine::UI {

template <class TItem, class TData>
class BaseBox : public platform::Component {
    static_assert(std::is_base_of_v<BaseItem<TData>, TItem>, "BaseBox: TItem must derive from BaseItem<TData>");

public:
    BaseBox() = default;
    BaseBox(const BaseBox& other) = default;

    // Parent of the item views; its ILayoutGroup components arrange them.
    platform::Ref<platform::GameObject> attachMent;
    // Cloned for a new view.
    platform::Ref<TItem> templateItem;
    // An entry keeps the view that already shows the same datum.
    bool findExistData = false;
    // Handed to every view as its onDataAction / onItemAction.
    EventWithObjectList onDataAction;
    EventWithObjectList onItemClick;
    // The data source.
    std::vector<TData> _infos;
    // Every view the box owns, idle ones included.
    std::vector<platform::Ref<TItem>> items;
    // The view of each non-empty entry after the last repaint.
    std::map<TData, TItem*> Item;

    const std::vector<platform::Ref<TItem>>& Items() const { return items; }
    void SetItems(std::vector<platform::Ref<TItem>> views) { items = std::move(views); }

    // Creation step: without data, views placed in the scene start hidden.
    void Awake() override {
        if (_infos.empty()) DeactivateActiveViews();
    }

    // Stores the list and repaints (see the header block).
    virtual void SetDataSource(std::vector<TData> data) {
        if (_infos.empty()) DeactivateActiveViews();
        _infos = std::move(data);
        Repaint();
    }
    virtual const std::vector<TData>& DataSource() const { return _infos; }

    // The views whose objects are active themselves.
    std::vector<TItem*> GetItemsActive() const {
        std::vector<TItem*> active;
        for (const auto& view : items)
            if (view && view->gameObject().ActiveSelf()) active.push_back(view.Get());
        return active;
    }

    // Binds a view to an entry: the box as its parent, then the datum.
    virtual void setDataItem(const TData& pData, TItem* pItem) {
        pItem->parentBox = &transform();
        pItem->SetData(pData);
    }
    // Run when a view is taken for an entry (newly, or again after being idle). Empty here.
    virtual void showNewItem(TItem* pItem) { (void)pItem; }
    // True: views are shown with their entrance effect (show(false)).
    virtual bool isItemEffect() { return false; }
    // Repositions the views through every layout on `attachMent`.
    virtual void resortItem() {
        if (!attachMent) return;
        for (ILayoutGroup* layout : attachMent->GetComponents<ILayoutGroup>()) layout->Reposition();
    }

private:
    void DeactivateActiveViews() {
        for (const auto& view : items)
            if (view && view->gameObject().ActiveSelf()) view->gameObject().SetActive(false);
    }

    void HandOver(TItem* view) {
        view->onDataAction = onDataAction;
        view->onItemAction = onItemClick;
    }

    // The first view showing that very datum that no other entry has reserved.
    TItem* ViewShowing(const TData& datum) const {
        for (const auto& view : items)
            if (view && !view->Using && view->Data() == datum) return view.Get();
        return nullptr;
    }

    TItem* TakeIdleView() {
        for (const auto& view : items)
            if (view && !view->Using) return view.Get();
        if (!templateItem) return nullptr;
        platform::Transform* parent = attachMent ? &attachMent->transform() : nullptr;
        TItem* clone = platform::Instantiate(*templateItem, parent);
        if (clone) items.emplace_back(clone);
        return clone;
    }

    void Repaint() {
        Item.clear();
        for (const auto& view : items) {
            if (!view) continue;
            view->Dirty = !view->Using;
            view->Using = false;
            view->hide();
        }
        const std::vector<TData> data = _infos;  // a view's setData may write the source again

        std::vector<TItem*> reserved(data.size(), nullptr);
        if (findExistData) {
            for (std::size_t i = data.size(); i-- > 0;) {
                if (data[i] == TData{}) continue;
                TItem* view = ViewShowing(data[i]);
                if (!view) continue;
                view->Using = true;
                if (view->Dirty) showNewItem(view);
                reserved[i] = view;
            }
        }

        for (std::size_t i = 0; i < data.size(); ++i) {
            const TData& entry = data[i];
            TItem* view = reserved[i];
            if (view) {
                Item[entry] = view;
                view->Index = static_cast<std::int32_t>(i);
                setDataItem(entry, view);
                HandOver(view);
            } else {
                view = TakeIdleView();
                if (!view) {
                    platform::Log::Error("BaseBox: no view left for entry " + std::to_string(i) +
                                         " and no template item to clone; the rest of the data is not shown");
                    break;
                }
                view->Index = static_cast<std::int32_t>(i);
                view->Dirty = true;
                setDataItem(entry, view);
                HandOver(view);
                showNewItem(view);
                if (entry != TData{}) Item[entry] = view;
            }
            view->show(!isItemEffect());
            view->Using = true;
        }

        if (attachMent) resortItem();
    }
};

}  // namespace QuarnEngine::UI
