/*
 * Shows a long list through a small pool of cells. Initialize makes the pool and ReloadData sizes
 * the content, after which Bind maps the scroll offset to a run of rows and gives each row a cell.
 * Scrolling calls Bind again from LateUpdate, and only cells whose row changed go back to the data
 * source. `cells_` and `bound_` run in parallel, one entry per cell.
 */
#include "platform/ui/recyclable_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/clone_map.h"
#include "platform/game_object.h"
#include "platform/templates.h"

namespace platform::ui {

// `source_` stays null in the copy, so it does not bind rows until Initialize is called; that call
// finds the copied pool and makes no second one.
RecyclableScrollRect::RecyclableScrollRect(const RecyclableScrollRect& other)
    : ScrollRect(other),
      prototypeCell(other.prototypeCell),
      cellHeight(other.cellHeight),
      spacing(other.spacing),
      bufferCells(other.bufferCells),
      cells_(other.cells_),
      bound_(other.bound_),
      count_(other.count_) {}

RectTransform* RecyclableScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

void RecyclableScrollRect::RemapReferences(const CloneMap& map) {
    ScrollRect::RemapReferences(map);
    map.Remap(prototypeCell);
    // The copy constructor took over the original's cell references as they were, so each one has
    // to go through the map.
    for (Ref<RectTransform>& cell : cells_) map.Remap(cell);
}

void RecyclableScrollRect::Initialize(IRecyclableScrollRectDataSource* source) {
    source_ = source;
    if (cells_.empty()) MakePool();
    ReloadData();
}

void RecyclableScrollRect::MakePool() {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    // Leaving early keeps the pool empty, so a later Initialize tries again. Step() must be
    // positive because it is a divisor below.
    if (!view || !c || !prototypeCell || Step() <= 0) return;
    const float viewHeight = std::max(view->GetRect().height, 0.f);
    // The extra cell covers a row cut off at each end of the view. A height of 600 with step 80
    // gives 8 + 1, and one buffer cell on each side makes 11.
    const int visible = static_cast<int>(std::ceil(viewHeight / Step())) + 1;
    const int size = visible + 2 * std::max(bufferCells, 0);
    prototypeCell->gameObject().SetActive(false);
    for (int k = 0; k < size; ++k) {
        GameObject* copy = Instantiate(prototypeCell->gameObject(), c);
        auto* rect = copy ? copy->GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        // Stretched across the content's width and hung from its top edge, so that a cell's
        // anchored y is simply minus its row's offset.
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, cellHeight});
        copy->SetActive(false);
        cells_.emplace_back(rect);
        bound_.push_back(-1);
    }
}

void RecyclableScrollRect::ResizeContent() {
    RectTransform* c = content.Get();
    if (!c) return;
    c->SetAnchors({0, 1}, {1, 1});
    c->SetPivot({0.5f, 1});
    // There is no spacing after the last row: 100 rows of 72 with spacing 8 give 7992.
    const float height = count_ > 0 ? static_cast<float>(count_) * Step() - spacing : 0.f;
    c->SetSizeDelta({c->SizeDelta().x, std::max(height, 0.f)});
}

void RecyclableScrollRect::ReloadData() {
    count_ = source_ ? std::max(source_->GetItemCount(), 0) : 0;
    ResizeContent();
    Bind(/*force=*/true);
}

void RecyclableScrollRect::ScrollToIndex(int index) {
    if (!source_ || !content) return;
    RectTransform* view = ViewRect();
    // SizeDelta is the true height here because ResizeContent made the vertical anchors meet. With
    // 8000 of content in a 600 view, the offset stops at 7400, so rows near the end cannot reach
    // the top.
    const float hidden = std::max(content->SizeDelta().y - (view ? view->GetRect().height : 0.f), 0.f);
    const float offset = std::clamp(static_cast<float>(std::max(index, 0)) * Step(), 0.f, hidden);
    StopMovement();
    content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
    Bind(/*force=*/false);
}

void RecyclableScrollRect::RefreshIndex(int index) {
    if (!source_) return;
    if (RectTransform* cell = CellOf(index)) source_->SetCell(*cell, index);
}

// The test for index >= 0 keeps -1 from matching an unused cell.
RectTransform* RecyclableScrollRect::CellOf(int index) const {
    for (size_t k = 0; k < cells_.size(); ++k)
        if (bound_[k] == index && index >= 0) return cells_[k].Get();
    return nullptr;
}

int RecyclableScrollRect::IndexOf(const RectTransform& cell) const {
    for (size_t k = 0; k < cells_.size(); ++k)
        if (cells_[k].Get() == &cell) return bound_[k];
    return -1;
}

int RecyclableScrollRect::TopVisibleIndex() {
    if (!content || count_ == 0) return -1;
    // Pulling the content below its top edge makes the offset negative, which still counts as row
    // 0.
    const float offset = std::max(content->AnchoredPosition().y, 0.f);
    return std::min(static_cast<int>(offset / Step()), count_ - 1);
}

void RecyclableScrollRect::Bind(bool force) {
    const int size = static_cast<int>(cells_.size());
    if (size == 0) return;
    const int top = std::max(TopVisibleIndex(), 0);
    // Near the end the run is moved back so that the whole pool stays in use: with 100 rows, 11
    // cells and top row 95, it starts at 89. The inner max keeps the upper bound from going below
    // 0 in short lists.
    const int first = std::clamp(top - std::max(bufferCells, 0), 0, std::max(count_ - size, 0));
    const int last = std::min(first + size, count_);  // exclusive
    std::vector<bool> used(static_cast<size_t>(size), false);
    for (int row = first; row < last; ++row) {
        // The run is never longer than the pool, so no two rows share a cell. With 11 cells,
        // moving from rows 5-15 to 6-16 rebinds only cell 5, from row 5 to row 16.
        const size_t k = static_cast<size_t>(row % size);
        used[k] = true;
        RectTransform* cell = cells_[k].Get();
        if (!cell) continue;
        if (!cell->gameObject().ActiveSelf()) cell->gameObject().SetActive(true);
        if (bound_[k] == row && !force) continue;
        bound_[k] = row;
        cell->SetAnchoredPosition({0, -static_cast<float>(row) * Step()});
        if (source_) source_->SetCell(*cell, row);
    }
    // Cells without a row are hidden and marked -1, so a row that returns later is bound afresh;
    // an empty list ends with all of them here.
    for (size_t k = 0; k < used.size(); ++k) {
        if (used[k]) continue;
        bound_[k] = -1;
        if (RectTransform* cell = cells_[k].Get()) cell->gameObject().SetActive(false);
    }
}

void RecyclableScrollRect::LateUpdate() {
    // The base class goes first so that Bind reads the offset it leaves for this frame.
    ScrollRect::LateUpdate();
    if (source_) Bind(/*force=*/false);
}

}  // namespace platform::ui
