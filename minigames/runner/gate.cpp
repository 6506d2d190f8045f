/*
 * Dresses a gate with the label and materials of its operation, and removes it once used.
 * ExecuteOperation only destroys the object; it does not change the card.
 */
#include "minigames/runner/gate.h"

#include "cards/world/world_label_layer.h"
#include "minigames/runner/runner_gate_face.h"

void Gate::AssignOperation() {
    if (operationText) operationText->SetText(RunnerGateFace::Label(gateOperation, value));
    // A negative index would turn into a huge unsigned number, so the size checks below reject it
    // too and the old materials stay.
    const auto index = static_cast<size_t>(RunnerGateFace::MaterialIndex(gateOperation));
    if (forceField && index < operationTypeMaterial.size()) forceField->sharedMaterial = operationTypeMaterial[index];
    if (index < operationTypeMaterials.size()) {
        for (auto& field : forceFields) {
            if (field) field->sharedMaterial = operationTypeMaterials[index];
        }
    }
}

void Gate::ExecuteOperation() { platform::Destroy(&gameObject()); }

void Gate::OnDestroy() {
    if (!labelPanel) return;
    if (WorldLabelLayer* layer = WorldLabelLayer::Find()) layer->RemovePanel(labelPanel.Get());
}

void Gate::RemapReferences(const platform::CloneMap& map) {
    map.Remap(forceField);
    for (auto& field : forceFields) map.Remap(field);
}
