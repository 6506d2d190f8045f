// RankObject: one leaderboard row view (a list cell or a top-three view): rank number, region,
// avatar, name and points in the short number format.
//
//   cell->Initialized(row);   // fills it from a DataUser
//   RankObject::Convert(12345) == "12.3k"
#pragma once

#include <cstdint>
#include <string>

#include "battle/leaderboard/data_user.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/style_box_graphic.h"
#include "platform/ui/text.h"

class RankObject : public platform::Component {
public:
    platform::Ref<platform::ui::Text> nameTxt, indexTxt, rankPointTxt;
    // The region's flag picture "Flags/<code>" ("Flags/us" when that has none); while neither has
    // a picture the flag is hidden and flagTxt shows the code in capitals.
    platform::Ref<platform::ui::Image> flag;
    platform::Ref<platform::ui::Text> flagTxt;
    platform::Ref<platform::ui::Image> avartar;
    platform::Ref<platform::ui::StyleBoxGraphic> bgImg;  // the row's background

    RankObject() = default;
    RankObject(const RankObject& other) = default;

    // Rank text: "?" for -1, the number for 4 and above, unchanged otherwise (the top three show
    // medals); then the region, the name, the avatar ("Avartar/<n>", 1..31) and Convert(points).
    void Initialized(const DataUser& dataUser);
    // The short number format: below 0 "0"; up to 9999 as is; then "12k" / "12.3k", "1m" /
    // "2.5m", and "2.0b" (always one decimal) above 999999999; integer arithmetic, truncated.
    static std::string Convert(int64_t num);

    void RemapReferences(const platform::CloneMap& map) override;
};
