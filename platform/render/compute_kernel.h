#pragma once
// ComputeKernel: one kernel of a ComputeShader: its name, thread-group size and the function one
// thread runs, given its id and the values bound to the program (ComputeContext).

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/render/compute_buffer.h"
#include "platform/render/render_texture.h"

namespace platform::render {

// SV_DispatchThreadID: group id * group size + the thread's place in its group.
struct ThreadId {
    std::uint32_t x = 0, y = 0, z = 0;
};

// What a kernel reads while it runs: the bound values, by name. A name not bound is
// std::invalid_argument, naming it.
class ComputeContext {
public:
    int GetInt(const std::string& name) const;
    const ComputeBuffer& GetBuffer(const std::string& name) const;
    RenderTexture& GetTexture(const std::string& name) const;

private:
    friend class ComputeShader;
    const std::map<std::string, int>* ints_ = nullptr;
    const std::map<std::string, ComputeBuffer*>* buffers_ = nullptr;
    const std::map<std::string, RenderTexture*>* textures_ = nullptr;
    std::string kernel_;
};

struct ComputeKernel {
    std::string name;
    std::uint32_t threadsX = 1, threadsY = 1, threadsZ = 1;
    std::function<void(const ComputeContext&, ThreadId)> run;
};

}  // namespace platform::render
