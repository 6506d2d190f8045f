/*
 * Works from one saved copy of the content box's anchors, so a stretch made on one enable never
 * builds on the stretch of the last.
 */
#include "services/widgets/mrec_layout_adjuster.h"

#include "platform/ui/rect_transform.h"
#include "services/data/data_sdk_manager.h"
#include "services/utils/sdk_screen_utils.h"

void MrecLayoutAdjuster::Awake() {
    if (_rectBoxContent == nullptr) return;
    _anchorMinOrg = _rectBoxContent->AnchorMin();
    _anchorMaxOrg = _rectBoxContent->AnchorMax();
}

void MrecLayoutAdjuster::OnEnable() {
    if (_rectBoxContent == nullptr) return;
    _rectBoxContent->SetAnchors(_anchorMinOrg, _anchorMaxOrg);
    if (!DataSdkManager::IsRemoveBanner()) return;
    bool portrait = SdkScreenUtils::IsPortrait();
    // With the defaults (-1 and 0.9) the else branch runs: in portrait the box's top goes to 90 %
    // of its parent's height.
    if (_minAnchorLeftBottom >= 0) {
        _rectBoxContent->SetAnchorMin(portrait ? platform::Vector2(_anchorMinOrg.x, _minAnchorLeftBottom)
                                               : platform::Vector2(_minAnchorLeftBottom, _anchorMinOrg.y));
    } else {
        _rectBoxContent->SetAnchorMax(portrait ? platform::Vector2(_anchorMaxOrg.x, _minAnchorRightTop)
                                               : platform::Vector2(_minAnchorRightTop, _anchorMaxOrg.y));
    }
}
