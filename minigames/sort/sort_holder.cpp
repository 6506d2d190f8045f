/*
 * Builds one column of cards and moves runs of equal class between columns, keeping each card's
 * list order, index and height in step. Selecting stores the top run in listHighestCard and a
 * transfer consumes that stored run, so SelectStackCard has to come first. The cards change lists
 * at once, while their flight still plays; the last landing starts CheckCompleteCard on the
 * receiving holder, which either just unlocks it or breaks the run and reports through the
 * callback.
 */
#include "minigames/sort/sort_holder.h"

#include "minigames/card_icon_request.h"
#include "minigames/internal/world_parts.h"
#include "minigames/sort/sort_card_controller.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/tween/transform_tweens.h"

// The lists are taken by value because the routine outlives the call: references could dangle
// while it is suspended.
platform::Routine SortHolder::InitHolder(int32_t index, std::vector<CardPtr> data, CardSort* cardTemplate,
                                         std::vector<StackClass> stacks, std::vector<TexturePtr> borders,
                                         SortCardController* controller) {
    index_ = index;
    listCardSO = std::move(data);
    prefCard = cardTemplate;
    stackClasses = std::move(stacks);
    colorBoders = std::move(borders);
    sortController_ = controller;
    listCurrentCard.clear();
    co_yield SpawnCard();
}

platform::Routine SortHolder::SpawnCard() {
    for (size_t i = 0; i < listCardSO.size(); ++i) {
        if (!prefCard) co_return;
        const CardPtr card = listCardSO[i];
        platform::GameObject* object = platform::Instantiate(prefCard->gameObject(), &transform());
        object->transform().SetLocalPosition({0, cardSpacing * static_cast<float>(i), 0});
        object->SetActive(false);  // shown once its picture is on
        platform::Ref<CardSort> view(object->GetComponent<CardSort>());
        CardIconRequest icon(*card);
        while (!icon.Done()) co_yield platform::NextFrame{};
        if (!view) co_return;  // the board went while the picture loaded
        // The holder's share keeps the sprite alive until OnDestroy lets it go.
        spritesSave.push_back(icon.Sprite());
        const ECardClass cls = static_cast<ECardClass>(card->Class);
        CardData data;
        data.idCard = static_cast<int32_t>(i);
        data.CardDataSO = card;
        data.textureForward = icon.Texture();
        data.textureOutlineForward = GetColorClass(cls);
        view->InitCard(data);
        view->InitController(sortController_.Get());
        view->SetColorBoder(GetColorClass(cls));
        view->meshOutLine->SetColor(MiniGameWorldParts::ClassColor(card->Class));
        view->SetCardSpacing(cardSpacing);
        view->SetHoler(index_);
        view->SetRequireAmountCard(AmountOf(cls));
        view->SetIndexInHolder(static_cast<int32_t>(i));
        listCurrentCard.push_back(view);
        view->Show();
        co_yield platform::NextFrame{};
    }
}

SortHolder::TexturePtr SortHolder::GetColorClass(ECardClass cardClass) const {
    if (colorBoders.empty()) return nullptr;
    // The modulo wraps classes beyond the list: with 6 borders, class value 7 takes border 1. The
    // empty list has to leave earlier, as a modulo by zero is undefined.
    return colorBoders[static_cast<size_t>(cardClass) % colorBoders.size()];
}

int32_t SortHolder::AmountOf(ECardClass cardClass) const {
    for (const StackClass& entry : stackClasses)
        if (entry.eCardClass == cardClass) return entry.amount;
    return 0;
}

CardSort* SortHolder::HighestCard() const { return listCurrentCard.empty() ? nullptr : listCurrentCard.back().Get(); }

void SortHolder::SelectStackCard() {
    GetHighestCard();
    UpCard();
}

// Stops at the first card of another class or a destroyed one, so equal cards further down do not
// count: classes 1, 2, 1, 1 from the bottom give a run of two. An empty holder leaves the run
// empty.
void SortHolder::GetHighestCard() {
    listHighestCard.clear();
    CardSort* top = HighestCard();
    if (top == nullptr) return;
    for (auto it = listCurrentCard.rbegin(); it != listCurrentCard.rend(); ++it) {
        if (!*it || !(*it)->GetCardData().IsPair(top->GetCardData())) break;
        listHighestCard.push_back(*it);
    }
}

void SortHolder::UpCard() {
    for (auto& card : listHighestCard)
        if (card) card->CardUp();
}

void SortHolder::DownCard() {
    for (auto& card : listHighestCard)
        if (card) card->CardDown();
}

void SortHolder::TransferCard(SortHolder* targetHolder, Callback cb) {
    const size_t n = listHighestCard.size();
    if (n == 0 || targetHolder == nullptr) return;
    platform::Ref<SortHolder> target(targetHolder);
    for (size_t i = 0; i < n; ++i) {
        platform::Ref<CardSort> card = listHighestCard[i];
        if (!card) continue;
        targetHolder->onTransfer_ = true;
        CardSort* top = targetHolder->HighestCard();
        const int32_t at = top == nullptr ? 0 : top->IndexInHolder() + 1;
        const platform::Vector3 landing{0, cardSpacing * static_cast<float>(at), 0};
        card->SetHoler(targetHolder->Index());
        card->SetIndexInHolder(at);
        card->transform().SetParent(&targetHolder->transform(), true);
        targetHolder->listCurrentCard.push_back(card);
        const bool last = i + 1 == n;
        // Card or target may be destroyed during the flight, so the callback holds Refs and tests
        // them.
        card->TW_LocalJump(landing, 0.025f * static_cast<float>(i), [card, target, last, cb] {
            if (card) card->SetLayer(MiniGameWorldParts::kCardLayer);
            if (last && target) target->StartRoutine(target->CheckCompleteCard(cb));
        });
        std::erase(listCurrentCard, card);
    }
    // Emptied so that a later DownCard cannot lower cards that now belong to the target.
    listHighestCard.clear();
}

platform::Routine SortHolder::CheckCompleteCard(Callback cb) {
    GetHighestCard();
    CardSort* top = HighestCard();
    if (top == nullptr || static_cast<int32_t>(listHighestCard.size()) != top->CardAmount()) {
        onTransfer_ = false;
        co_return;
    }
    if (sortController_) sortController_->PlayScreenVFX(top->transform().Position());
    const size_t n = listHighestCard.size();
    std::vector<platform::Ref<CardSort>> run = listHighestCard;
    // The run sits at the end of the list, so shrinking by n removes just those cards. It happens
    // before the first wait: the card beneath is already the top while the copied run breaks one
    // by one.
    listCurrentCard.resize(listCurrentCard.size() - n);
    listHighestCard.clear();
    for (auto& card : run) {
        if (card) card->OnCompleteCard();
        co_yield platform::WaitForSeconds{0.05f};
    }
    // Six cards take 6 * 0.05 s to break and wait as long again, so this holder stays locked for
    // about 0.6 s.
    co_yield platform::WaitForSeconds{0.05f * static_cast<float>(n)};
    // Unlocked before the skip test, so the holder is freed even when the completion is not
    // counted.
    onTransfer_ = false;
    if (sortController_ && !sortController_->IsSkip() && cb) cb();
}

void SortHolder::Show() { gameObject().SetActive(true); }
void SortHolder::Hide() { gameObject().SetActive(false); }

void SortHolder::OnDestroy() { spritesSave.clear(); }

void SortHolder::RemapReferences(const platform::CloneMap& map) {
    map.Remap(prefCard);
    map.Remap(sortController_);
    for (auto& card : listCurrentCard) map.Remap(card);
    for (auto& card : listHighestCard) map.Remap(card);
}

platform::Routine SortHolder::IE_DelayAction(float delay, Callback cb) {
    co_yield platform::WaitForSeconds{delay};
    if (cb) cb();
}

platform::Routine SortHolder::delay() {
    co_yield platform::WaitForSeconds{3.0f};
    // Read after the wait, so cards that arrived meanwhile count too. Each incremental loop starts
    // where the last ended: with 4 cards, every card climbs 4 spacings.
    const int loops = static_cast<int>(listCurrentCard.size());
    for (const platform::Ref<CardSort>& card : listCurrentCard) {
        if (!card) continue;
        platform::Transform& at = card->transform();
        platform::Tweens::LocalJump(at, at.LocalPosition() + platform::Vector3(0, cardSpacing, 0), 1.0f, 1, 0.1f)
            .SetEase(platform::Ease::Linear)
            .SetDelay(0.15f)
            .SetLoops(loops, platform::LoopType::Incremental);
    }
}
