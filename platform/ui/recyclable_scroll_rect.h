#pragma once
// RecyclableScrollRect: a vertical scroll view over many data rows that keeps only a few row
// objects (cells) and re-binds them to other rows as they scroll out of sight.
//
//     auto* list = view->AddComponent<RecyclableScrollRect>();
//     list->content = contentRect;          // anchored at the top of the viewport
//     list->prototypeCell = rowTemplate;    // a child of the content, kept inactive
//     list->cellHeight = 72;
//     list->Initialize(&source);            // source.GetItemCount(), source.SetCell(cell, row)
//     list->ScrollToIndex(47);              // row 47 at the top of the view
//     list->RefreshIndex(50);               // row 50's data changed: bind it again when shown
//
// The content is sized to hold every row (count x (cellHeight + spacing) - spacing) and scrolls as
// a ScrollRect's does (drag, wheel, inertia, elastic edges); row r sits r x (cellHeight + spacing)
// below the content's top. The pool holds as many cells as fill the view, plus one, plus
// `bufferCells` above and below; cell k of the pool always shows a row r with r mod (pool size)
// == k, so a row keeps its cell while it stays in range and a cell is bound again only when the
// row it shows changes. Binding happens in Initialize, ReloadData, ScrollToIndex and late in
// every frame in which the content moved. The data source must outlive the list (or call
// Initialize again with another); it is not copied with the object.

#include <vector>

#include "platform/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace platform::ui {

class IRecyclableScrollRectDataSource {
public:
    virtual ~IRecyclableScrollRectDataSource() = default;
    // The number of data rows.
    virtual int GetItemCount() = 0;
    // Fills `cell` with data row `index`.
    virtual void SetCell(RectTransform& cell, int index) = 0;
};

class RecyclableScrollRect : public ScrollRect {
public:
    Ref<RectTransform> prototypeCell;  // copied for every pooled cell
    float cellHeight = 80;
    float spacing = 0;
    int bufferCells = 1;  // extra cells above and below the view

    RecyclableScrollRect() { horizontal = false; }
    RecyclableScrollRect(const RecyclableScrollRect& other);

    // Makes the pool (once) and binds the rows from the top. A null source empties the list.
    void Initialize(IRecyclableScrollRectDataSource* source);
    bool IsInitialized() const { return source_ != nullptr; }
    // The row count or the rows changed: the content is resized and every shown row bound again.
    void ReloadData();
    // Scrolls so that row `index` is the top row of the view (as far as the content allows) and
    // binds the rows now in range. Nothing before Initialize.
    void ScrollToIndex(int index);
    // Binds row `index` again when a cell shows it.
    void RefreshIndex(int index);

    int PooledCellCount() const { return static_cast<int>(cells_.size()); }
    // The cell showing row `index`, or null.
    RectTransform* CellOf(int index) const;
    // The row a pooled cell shows, -1 for a cell not in use or not of this list.
    int IndexOf(const RectTransform& cell) const;
    // The row at the top edge of the view.
    int TopVisibleIndex();

    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override;

private:
    RectTransform* ViewRect() const;
    float Step() const { return cellHeight + spacing; }
    void MakePool();
    void ResizeContent();
    // Binds the rows in range of the current scroll offset; `force` binds every one again.
    void Bind(bool force);

    IRecyclableScrollRectDataSource* source_ = nullptr;
    std::vector<Ref<RectTransform>> cells_;
    std::vector<int> bound_;  // the row each cell shows, -1 none
    int count_ = 0;
};

}  // namespace platform::ui
