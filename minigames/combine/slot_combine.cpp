/*
 * Holds one quarter of the board: the piece lying on it, the indices of the slots it is joined to,
 * and the picture shown once it is joined. CheckCombine tests a pair and starts the move, and its
 * callback reaches OnCombine, which writes the link on both sides and shows both pictures.
 * CheckCombineWith undoes the look of a slot without links and returns its piece to cardPos.
 * InitSlot must run first, as it sets the positions and fetches the border material.
 */
#include "minigames/combine/slot_combine.h"

#include <algorithm>

#include "minigames/combine/combine_card_controller.h"
#include "minigames/internal/world_parts.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {
const int kMainTex = platform::render::Material::PropertyToID("_MainTex");
const int kFrontCard = platform::render::Material::PropertyToID("_Fontcard");
}  // namespace

// A piece fits only the slot whose index equals its idCard, so quarter 2 counts in slot 2 alone;
// an empty slot gives false.
bool SlotCombine::RightPos() const { return CardHold && CardHold->GetCardData().idCard == Index; }

void SlotCombine::InitSlot(int32_t index, platform::Vector3 pos, platform::Vector3 combinePos,
                           CombineCardController* controller) {
    Index = index;
    IsFill = false;
    cardPos = pos;
    posCombine = combinePos;
    transform().SetPosition(cardPos);
    const platform::Vector3 local = transform().LocalPosition();
    // Flattens the slot onto its parent's plane, while cardPos keeps the full height at which
    // pieces are placed.
    transform().SetLocalPosition({local.x, local.y, 0});
    combineWith.clear();
    // The material has to be fetched before ReleaseImage below, which resets its colour. The mask
    // is placed after the slot itself has moved, so that a mask parented to the slot is not
    // carried off its joined position.
    if (meshBoder) matOutLine = meshBoder->MaterialInstance();
    if (sprMask) sprMask->SetPosition(posCombine);
    cardController = controller;
    ReleaseImage();
    if (sprCard) {
        // Selects the quarter of the picture: index 1 gives offset (0.5, 0), index 2 gives (0,
        // 0.5) and index 3 gives (0.5, 0.5), each at half scale.
        sprCard->MaterialInstance()->SetTextureOffset(kMainTex, {static_cast<float>(index % 2) * 0.5f,
                                                                  static_cast<float>(index / 2) * 0.5f});
        sprCard->MaterialInstance()->SetTextureScale(kMainTex, {0.5f, 0.5f});
    }
}

// Only places the piece; joins are looked for when the holder refreshes. Links already in the slot
// are left alone, so the caller clears them when it replaces a piece.
void SlotCombine::FillSlot(CardCombine* piece, bool isJump) {
    CardHold = piece;
    if (piece == nullptr) return;
    if (isJump) {
        piece->JumpAnim(cardPos);
    } else {
        piece->transform().SetPosition(cardPos);
    }
    piece->OnSlot = Index;
}

// Clears this slot's side only. Neighbours keep its index until the holder's ClearCombine removes
// it, unless they are freed too.
void SlotCombine::FreeSlot() {
    IsFill = false;
    ReleaseImage();
    CardHold = nullptr;
    combineWith.clear();
}

void SlotCombine::RemoveCombine(int32_t index) { std::erase(combineWith, index); }

void SlotCombine::CombineWith(int32_t index) {
    if (!CheckCacheCombine(index)) combineWith.push_back(index);
}

bool SlotCombine::CheckCacheCombine(int32_t index) const {
    return std::find(combineWith.begin(), combineWith.end(), index) != combineWith.end();
}

void SlotCombine::CheckCombine(SlotCombine& nearSlot) {
    if (!CardHold || !nearSlot.CardHold || !RightPos() || !nearSlot.RightPos()) return;
    // A pair already linked stops here, so a refresh does not replay its sound and move.
    if (CheckCacheCombine(nearSlot.Index)) return;
    if (!CardHold->GetCardData().IsPair(nearSlot.CardHold->GetCardData())) return;
    if (cardController) cardController->PlayEffect(cardController->sfxCardCombine);
    CardHold->SetLayer(MiniGameWorldParts::kDefaultLayer);
    nearSlot.CardHold->SetLayer(MiniGameWorldParts::kDefaultLayer);
    const platform::Vector3 mine = CardHold->transform().Position();
    const platform::Vector3 theirs = nearSlot.CardHold->transform().Position();
    // The join is for these two pieces: by the time the move ends either slot may hold another
    // piece (a drop on it pushes this one out), and then nothing is linked.
    platform::Ref<SlotCombine> self(this), other(&nearSlot);
    platform::Ref<CardCombine> myPiece = CardHold, theirPiece = nearSlot.CardHold;
    // Only x and z change; each piece keeps its height. The callback is attached to one of the two
    // moves, so the pair is linked from a single place.
    CardHold->CombineAnim({posCombine.x, mine.y, posCombine.z}, [self, other, myPiece, theirPiece] {
        if (!self || !other || !myPiece || !theirPiece) return;
        if (self->CardHold.Get() != myPiece.Get() || other->CardHold.Get() != theirPiece.Get()) return;
        self->OnCombine(*other);
    });
    nearSlot.CardHold->CombineAnim({nearSlot.posCombine.x, theirs.y, nearSlot.posCombine.z});
}

void SlotCombine::OnCombine(SlotCombine& nearSlot) {
    if (CardHold) CardHold->SetLayer(MiniGameWorldParts::kCardLayer);
    if (nearSlot.CardHold) nearSlot.CardHold->SetLayer(MiniGameWorldParts::kCardLayer);
    CombineWith(nearSlot.Index);
    nearSlot.CombineWith(Index);
    FillImage();
    nearSlot.FillImage();
}

void SlotCombine::CheckCombineWith() {
    if (IsCombine()) return;
    // Runs before the empty check so that a slot whose piece has left also loses its picture.
    ReleaseImage();
    if (!CardHold) return;
    // With the default sizes a joined piece sits 0.05 off in x and in z, about 0.07 in all, so at
    // unchanged height it is set back directly; pieces further than 0.1 away jump.
    if ((CardHold->transform().Position() - cardPos).magnitude() > 0.1f) {
        CardHold->JumpAnim(cardPos);
    } else {
        CardHold->transform().SetPosition(cardPos);
        CardHold->SetLayer(MiniGameWorldParts::kCardLayer);
    }
}

void SlotCombine::FillImage() {
    if (!CardHold || !sprCard) return;
    // The effect plays only when the slot goes from no picture to a picture. A second link on the
    // same slot sets the textures again without another burst; ReleaseImage rearms it.
    if (!hasPicture_) {
        platform::Log::Info("check_fill_Image_" + gameObject().Name());
        if (VFXCombine) VFXCombine->Play();
    }
    hasPicture_ = true;
    sprCard->MaterialInstance()->SetTexture(kMainTex, CardHold->GetCardData().textureForward);
    if (matOutLine) {
        matOutLine->SetTexture(kFrontCard, CardHold->GetCardData().textureOutlineForward);
        matOutLine->SetMainColor(MiniGameWorldParts::ClassColor(CardHold->GetCardData().CardDataSO->Class));
    }
    sprCard->gameObject().SetActive(true);
}

void SlotCombine::ReleaseImage() {
    hasPicture_ = false;
    if (sprCard) {
        sprCard->MaterialInstance()->SetTexture(kMainTex, nullptr);
        sprCard->gameObject().SetActive(false);
    }
    if (matOutLine) matOutLine->SetMainColor(MiniGameWorldParts::ThemeColor("panel_light"));
}

void SlotCombine::ReleaseCurrentCard() {
    if (!CardHold) return;
    if (cardController) cardController->PlayEffect(cardController->sfxCardForceBack);
    CardHold->OnReleaseGround();
    // Drawing from the cosmetics stream leaves the rules stream's sequence untouched; the engine's
    // generator serves only a slot without a controller. CardHold is not cleared in this body, and
    // HandleSlotCombine replaces it right after.
    CardHold->OnReleaseCard(cardController ? cardController->streams.cosmetics : platform::Engine::Current().Random());
}

void SlotCombine::StopVFX() {
    if (VFXCombine) VFXCombine->Stop();
}

void SlotCombine::SetColorBoder(const CardData::TexturePtr& texture) {
    if (matOutLine) matOutLine->SetTexture(kFrontCard, texture);
}

void SlotCombine::RemapReferences(const platform::CloneMap& map) {
    map.Remap(sprCard);
    map.Remap(sprMask);
    map.Remap(VFXCombine);
    map.Remap(meshBoder);
    map.Remap(cardController);
    map.Remap(CardHold);
    // A copied slot would otherwise go on recolouring the source's border material. The null
    // checks on matOutLine cover the time until InitSlot fetches the slot's own.
    matOutLine.reset();
}
