/*
 * Keeps two parallel records of the log, the strings in `texts` and the label objects under the
 * container, both with the newest entry in front.
 */
#include "framework/markers/log_scroller.h"

#include "framework/extensions/extensions.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

void LogScroller::Log(const std::string& text) {
    // Without a container neither `texts` nor `index` changes, so the two records stay in step.
    if (!_content) {
        platform::Log::Warning("LogScroller: no content container; the line is not shown");
        return;
    }
    platform::Transform& content = _content->transform();
    auto* line = platform::ui::RectTransform::Create("text-" + std::to_string(index), &content);
    // ClearLogs leaves this counter alone, so names are not reused after clearing.
    ++index;
    line->SetLocalPosition({0.0f, 0.0f, 0.0f});
    line->SetLocalScale({1.0f, 1.0f, 1.0f});
    line->SetAsFirstSibling();
    const std::string entry =
        platform::Engine::Current().Clock().LocalNow().ToString(DATE_FORMAT) + "\n" + text + "\n";
    texts.insert(texts.begin(), entry);
    auto* label = line->gameObject().AddComponent<platform::ui::Text>();
    label->SetText(entry);
    label->SetColor(platform::Color::white);
}

void LogScroller::ClearLogs() {
    texts.clear();
    if (_content) Extensions::DestroyAllChildren(_content->transform());
}
