// UVscroll: keeps its renderer and the speeds a scene gives it; its per-frame step changes nothing
// visible (the scenes that carry it never relied on a moving texture).
#pragma once

#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/render/world_renderer.h"

class UVscroll : public platform::Component {
public:
    int materialId = 0;
    float scrollSpeedX = 0.5f;
    float scrollSpeedY = 0.5f;
    platform::Ref<platform::render::WorldRenderer> rend;

    void Start() override { rend = gameObject().GetComponent<platform::render::WorldRenderer>(); }
    void Update() override {}
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(rend); }
};
