/*
 * Keeps the index of the chosen option, shows that option in the caption, and opens a popup list
 * on the root canvas when clicked. Show builds a full-screen blocker and then the list, with one
 * button per option, and keeps both in list_ and blocker_ for Hide to destroy. A tap on a row or
 * on the blocker ends in Hide, and a row also sets the value.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
    // With three options a value of 7 becomes 2; with none it becomes 0, which also keeps clamp
    // from getting an upper bound of -1.
    int v = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    bool changed = v != value_;
    value_ = v;
    RefreshShownValue();
    // Listeners run last, when value_ and the caption are up to date, and only if the clamped
    // value differs, so picking the current row notifies nobody.
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Goes back to 0 without notifying, even if another option was chosen.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // Clamps again in case options became shorter after value_ was set; value_ itself stays as it
    // is. The empty check must come first, as size() - 1 would wrap around.
    const OptionData* option =
        options.empty() ? nullptr : &options[std::clamp<std::size_t>(value_, 0, options.size() - 1)];
    if (Text* caption = captionText.Get()) caption->SetText(option ? option->text : "");
    if (Image* image = captionImage.Get()) {
        image->SetSprite(option ? option->image : nullptr);
        // An option without a sprite turns the image off, so no blank rectangle is drawn in the
        // caption.
        image->SetEnabled(option && option->image);
    }
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (IsExpanded() || options.empty()) return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (!canvas) return;
    // Hanging the popup from the root canvas keeps masks and canvas groups between it and the
    // dropdown from affecting the list.
    const Canvas& rootCanvas = canvas->RootCanvas();
    RectTransform* top = rootCanvas.rectTransform();
    auto* self = dynamic_cast<RectTransform*>(&transform());
    if (!top || !self) return;

    // A clear full-screen blocker: a tap beside the list closes it.
    RectTransform* blocker = RectTransform::Create("Dropdown Blocker", top);
    blocker->SetAnchors({0, 0}, {1, 1});
    blocker->SetSizeDelta({0, 0});
    blocker->SetAnchoredPosition({0, 0});
    // The image is invisible but still catches the pointer, which gives the blocker's button
    // something to be tapped on.
    blocker->gameObject().AddComponent<Image>()->SetColor({0, 0, 0, 0});
    blocker->gameObject().AddComponent<Button>()->onClick.AddListener([this] { Hide(); });
    blocker_ = Ref<GameObject>(&blocker->gameObject());

    // The list under the dropdown, or above it when the canvas ends first.
    auto corners = self->GetWorldCorners();
    // Converts the corners to the root canvas's local units, the same units as the list's height
    // and the rectangle's yMin below.
    Vector3 bottomLeft = top->InverseTransformPoint(corners[0]);
    Vector3 topLeft = top->InverseTransformPoint(corners[1]);
    float width = std::max(self->Size().x, 1.f);
    float height = itemHeight * static_cast<float>(options.size());
    // For example, with a bottom edge at -700, five rows of 80 and yMin at -960, the list would
    // reach -1100, so it opens above.
    bool below = bottomLeft.y - height >= top->GetRect().yMin();
    RectTransform* list = RectTransform::Create("Dropdown List", top);
    // The pivot is the list's edge nearest the dropdown, its top when below and its bottom when
    // above, so the height extends away from the dropdown.
    list->SetPivot({0, below ? 1.f : 0.f});
    list->SetSizeDelta({width, height});
    list->SetAnchoredPosition(below ? Vector2(bottomLeft.x, bottomLeft.y) : Vector2(topLeft.x, topLeft.y));
    list->gameObject().AddComponent<Image>()->SetColor({0.97f, 0.97f, 0.99f, 1});
    list_ = Ref<GameObject>(&list->gameObject());

    for (std::size_t i = 0; i < options.size(); ++i) {
        RectTransform* row =
            RectTransform::Create("Item " + std::to_string(i) + ": " + options[i].text, list);
        // Anchored to the list's top edge and stretched over its width, so offsets run downwards:
        // with an itemHeight of 80, row 2 sits at -160.
        row->SetAnchors({0, 1}, {1, 1});
        row->SetPivot({0.5f, 1});
        row->SetSizeDelta({0, itemHeight});
        row->SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        auto* background = row->gameObject().AddComponent<Image>();
        bool chosen = static_cast<int>(i) == value_;
        background->SetColor(chosen ? Color(0.82f, 0.88f, 1, 1) : Color(0.97f, 0.97f, 0.99f, 1));
        int index = static_cast<int>(i);
        row->gameObject().AddComponent<Button>()->onClick.AddListener([this, index] {
            // Closing first means list_ and blocker_ are already cleared when the listeners of
            // onValueChanged run.
            Hide();
            SetValue(index);
        });
        RectTransform* labelRect = RectTransform::Create("Label", row);
        labelRect->SetAnchors({0, 0}, {1, 1});
        labelRect->SetSizeDelta({-32, 0});
        labelRect->SetAnchoredPosition({0, 0});
        auto* label = labelRect->gameObject().AddComponent<Text>();
        label->SetText(options[i].text);
        label->SetFontSize(itemFontSize);
        // Option text is shown as written, without markup being interpreted.
        label->supportRichText = false;
        label->alignment = TextAnchor::MiddleLeft;
        label->SetColor({0.12f, 0.12f, 0.16f, 1});
        // Lets the tap reach the row's background, whose object carries the button.
        label->raycastTarget = false;
    }
}

void Dropdown::Hide() {
    // Does nothing when no popup is open, so OnDisable can call it unconditionally.
    if (GameObject* list = list_.Get()) Destroy(list);
    if (GameObject* blocker = blocker_.Get()) Destroy(blocker);
    list_.Reset();
    blocker_.Reset();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(captionText);
    map.Remap(captionImage);
    // A clone must not keep handles to the original's open popup, or its own Hide would destroy
    // it.
    list_.Reset();
    blocker_.Reset();
}

}  // namespace platform::ui
