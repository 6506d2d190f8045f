/*
 * Scans the styles in order and plays the first match's feedback action; later duplicates are
 * ignored.
 */
#include "framework/quarn_engine/ui/variant_style_object.h"

namespace Dunvari {

void VariantStyleObject::ExecuteStyle(std::string_view style) {
    for (VariantStyleInfo& info : datas) {
        if (info.styleName != style) continue;
        if (info.feedBackAction) info.feedBackAction->Play();
        return;
    }
}

}  // namespace Dunvari
