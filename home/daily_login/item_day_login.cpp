/*
 * Fills a calendar tile from the values its owner passes and reports taps through a stored
 * callback. Setup can run again on the same tile: it replaces the shown state and the callback,
 * while the button listener is added once and finds the callback at tap time. Claimed and CanClaim
 * only switch objects, so the tile keeps no claim state of its own.
 */
#include "home/daily_login/item_day_login.h"

#include "home/daily_login/login_calendar.h"

// The callback and bound_ are left out on purpose: a clone that copied bound_ as true would never
// attach a listener to its own button.
ItemDayLogin::ItemDayLogin(const ItemDayLogin& other)
    : platform::Component(other),
      imgIcon(other.imgIcon),
      txtDay(other.txtDay),
      txtAmount(other.txtAmount),
      objClaimed(other.objClaimed),
      objSpecial(other.objSpecial),
      objCanClaim(other.objCanClaim),
      objBgLine(other.objBgLine),
      objLine(other.objLine),
      button(other.button),
      dayIndex(other.dayIndex) {}

void ItemDayLogin::RemapReferences(const platform::CloneMap& map) {
    map.Remap(imgIcon);
    map.Remap(txtDay);
    map.Remap(txtAmount);
    for (auto* object : {&objClaimed, &objSpecial, &objBgLine, &objLine}) map.Remap(*object);
    for (auto& object : objCanClaim) map.Remap(object);
    map.Remap(button);
}

void ItemDayLogin::Setup(int day, const std::string& icon, int amount, bool canClaim, bool isClaimed,
                         ClickAction onClick) {
    dayIndex = day;
    if (imgIcon) imgIcon->SetSprite(icon);
    if (txtAmount) txtAmount->SetText(std::to_string(amount));
    if (txtDay) txtDay->SetText(std::to_string(day + 1));
    onClickDayLogin = std::move(onClick);
    if (!bound_ && button) {
        bound_ = true;
        // The listener holds a Ref and tests it, so a tap that outlives the tile does nothing.
        button->onClick.AddListener([self = platform::Ref<ItemDayLogin>(this)] {
            if (self) self->OnDayLoginClicked();
        });
    }
    Claimed(isClaimed);
    CanClaim(canClaim);
    if (objBgLine) objBgLine->SetActive(true);
    if (objLine) objLine->SetActive(isClaimed);
    if (objSpecial) objSpecial->SetActive(IsSpecial());
    // The first tile has nothing before it to join.
    if (day == 0) {
        if (objLine) objLine->SetActive(false);
        if (objBgLine) objBgLine->SetActive(false);
    }
}

void ItemDayLogin::UpdateUI() {
    CanClaim(false);
    Claimed(true);
}

void ItemDayLogin::Claimed(bool isClaimed) {
    if (objClaimed) objClaimed->SetActive(isClaimed);
}

void ItemDayLogin::CanClaim(bool canClaim) {
    for (auto& object : objCanClaim)
        if (object) object->SetActive(canClaim);
}

bool ItemDayLogin::IsSpecial() const { return LoginCalendar::IsSpecial(dayIndex); }

void ItemDayLogin::OnDayLoginClicked() {
    if (onClickDayLogin) onClickDayLogin(this);
}
