// Gate: a gate across part of the runner's track. Passing it applies its operation to the card
// (RunnerTriggerRule); it then goes. Its face shows the operation's label ("+2", "-1") in a
// WorldLabelLayer panel, and its field takes the gain or the loss look (RunnerGateFace).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "minigames/runner/operation_type.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/render/material.h"
#include "platform/render/world_renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class Gate : public platform::Component {
public:
    using MaterialPtr = std::shared_ptr<platform::render::Material>;

    // ---- scene data ----
    OperationType gateOperation = OperationType::addition;
    int32_t value = 1;
    platform::Ref<platform::ui::Text> operationText;
    platform::Ref<platform::render::WorldRenderer> forceField;
    std::vector<platform::Ref<platform::render::WorldRenderer>> forceFields;  // two
    std::vector<MaterialPtr> operationTypeMaterial;   // two, for forceField
    std::vector<MaterialPtr> operationTypeMaterials;  // two, for forceFields
    platform::Ref<platform::ui::RectTransform> labelPanel;  // holds operationText; removed with the gate

    Gate() = default;
    Gate(const Gate& other) = default;

    OperationType GateOperation() const { return gateOperation; }
    int32_t Value() const { return value; }

    void Awake() override { AssignOperation(); }
    // The label and the looks of the operation.
    void AssignOperation();
    // The gate goes.
    void ExecuteOperation();

    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;
};
