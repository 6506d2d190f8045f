// Folder cards/room: the 3D collection room behind the home, shelf and card box screens: shelves, model
// stands and the shelf screen. Road: the main scene builds FillCardCtrl once (CardTemplates).
//
// FillCardCtrl: the collection room, the 3D room behind the home, shelf and card box screens:
// five shelf groups (Common .. Legendary) whose slots light up as the player owns cards of that
// rarity in the shown collection, and one model stand per card class on which the class's model
// stands once the player has an Ultimate card of it. It fills the shelves for the shown
// collection, pages between the two collections ("Collection 01", "Collection 02"), receives each
// new card of an opened pack in a jump from the pack to its slot or stand, and opens the album
// when the player taps a shelf (a ray from the main camera through a press not over the UI, on a
// collider tagged "CheckShow" with a CheckShowCard marker).
//
// Shown and hidden through ActiveRoom (the mini-game hub's room switch calls it); the shown
// collection is the catalogue service's currTheme. Stored: the show-model flag of a class
// ("isShowModel" + stand) when its Ultimate card reaches its stand or is granted. The layout
// (shelves, stands, title and arrows) is built by CardTemplates::BuildCollectionRoom.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/catalogue/card_data_so.h"
#include "cards/room/card_fill.h"
#include "framework/singleton_mono.h"
#include "platform/anim/particle_system.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class FillCardCtrl : public Tolm::SingletonMono<FillCardCtrl> {
public:
    static constexpr const char* kShelfTag = "CheckShow";
    static constexpr float kJumpPower = 100.0f;
    static constexpr float kJumpSeconds = 1.25f;

    // ---- scene data ----
    std::vector<platform::Ref<CardFill>> listCommon, listRare, listUnique, listEpic, listLegend;
    std::vector<platform::Ref<platform::Transform>> listUltimate;  // one stand per class
    std::vector<std::string> listUltimatePath;                     // each class's model address
    platform::Ref<platform::ui::Button> nextBtn, prevBtn;
    platform::Ref<platform::ui::Text> _txtCollection;
    platform::Ref<platform::GameObject> ObjRoomContain;  // the room's content (world and its HUD)
    platform::Ref<platform::GameObject> roomHud;         // the title and arrows (a UI canvas)
    platform::Ref<platform::ParticleSystem> VFXFill;

    // ---- state ----
    int32_t collectionCheck = -1;
    int32_t MaxModelPreview = 0;
    std::vector<int32_t> listIdUltimate;

    FillCardCtrl() = default;
    FillCardCtrl(const FillCardCtrl& other) = default;

    bool IsActiveRoom() const { return isActiveRoom_; }
    void ActiveRoom(bool value);
    void ActiveObjectInRoom(bool) {}
    platform::Routine LoadData();
    // Flies a new card from the pack to its slot or stand; `ac` runs once when it has arrived.
    void FillToShelf(platform::Transform& tf, std::shared_ptr<CardDataSO> cardData, std::function<void()> ac);
    // Places the class model of a granted Ultimate card at once.
    void ActiveModelUR(const CardDataSO& cardData);
    // Releases the placed model of every stand: a stand's own parts are its first kStandParts
    // children, so a model is the next. Nothing calls it yet; the stands' indexes stay in
    // listIdUltimate, so the models come back only with the next start.
    void RemoveModels();
    static constexpr std::size_t kStandParts = 4;
    static bool IsPointerOverUI();
    void SelectCollection(bool isNext);
    // The shelf group of a rarity 0..4 (empty for others).
    std::vector<platform::Ref<CardFill>>& Group(int32_t rarity);
    // A fill routine runs.
    bool Loading() const { return loading_ > 0; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // The title and arrows show with the room, except while a pack opening has cards up.
    void LateUpdate() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void SetTitleAndButtons();
    platform::Routine PlaceModels();
    void PlaceModel(int32_t stand, bool withEffect);
    void Landing(platform::Vector3 at);
    platform::Routine Fill();

    bool isActiveRoom_ = false;
    int loading_ = 0;
    std::array<int32_t, 5> landing_{};  // cards on their way to each shelf group
    std::vector<platform::Ref<CardFill>> none_;
};
