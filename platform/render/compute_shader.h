#pragma once
// ComputeShader: a compute program whose kernels run on the CPU. A kernel is a named function of
// one thread's id with its thread-group size; the program's owner registers them (the program
// asset), and users look kernels up by name, bind integers, buffers and textures by name, and
// dispatch groups: every thread of every group runs once, in order, before Dispatch returns.
// A kernel must check its id against its data, as threads past the end of the data run too.
//
//     ComputeShader shader;
//     shader.AddKernel({"CSMain", 8, 8, 1, [](const ComputeContext& c, ThreadId id) { ... }});
//     int kernel = shader.FindKernel("CSMain");
//     shader.SetInt("VertCount", 1000);
//     shader.SetBuffer(kernel, "Info", &buffer);
//     shader.SetTexture(kernel, "OutPosition", &positions);
//     shader.Dispatch(kernel, 126, 5, 1);

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/render/compute_buffer.h"
#include "platform/render/compute_kernel.h"
#include "platform/render/render_texture.h"

namespace platform::render {

class ComputeShader {
public:
    // Adds a kernel (the program asset's; a kernel of the same name is replaced).
    void AddKernel(ComputeKernel kernel);

    // The index of the kernel named `name`; std::invalid_argument when there is none.
    int FindKernel(const std::string& name) const;
    bool HasKernel(const std::string& name) const;
    // Its thread-group size; std::out_of_range for a bad index.
    void GetKernelThreadGroupSizes(int kernel, std::uint32_t& x, std::uint32_t& y, std::uint32_t& z) const;

    // Integers are shared by every kernel; buffers and textures are bound per kernel.
    void SetInt(const std::string& name, int value) { ints_[name] = value; }
    void SetBuffer(int kernel, const std::string& name, ComputeBuffer* buffer);
    void SetTexture(int kernel, const std::string& name, RenderTexture* texture);

    // Runs the kernel for every thread of groupsX x groupsY x groupsZ groups. Groups of 0 or less
    // run nothing; a released buffer bound to it is std::logic_error before any thread runs.
    void Dispatch(int kernel, int groupsX, int groupsY, int groupsZ);

    struct DispatchRecord {
        std::string kernel;
        int groupsX = 0, groupsY = 0, groupsZ = 0;
    };
    // Every dispatch so far, in order (for tools and tests).
    const std::vector<DispatchRecord>& Dispatches() const { return dispatches_; }

private:
    struct Bound {
        ComputeKernel kernel;
        std::map<std::string, ComputeBuffer*> buffers;
        std::map<std::string, RenderTexture*> textures;
    };
    Bound& At(int kernel);
    const Bound& At(int kernel) const;

    std::vector<Bound> kernels_;
    std::map<std::string, int> ints_;
    std::vector<DispatchRecord> dispatches_;
};

}  // namespace platform::render
