/*
 * Runs compute kernels on the CPU as ordinary function calls. A kernel is added under a name,
 * found as an index, and given its own buffer and texture bindings, while the integers are shared
 * by all kernels. Dispatch records the request, points a ComputeContext at those bindings and
 * calls the kernel's function once per thread id, one after another. The kernel reads its inputs
 * back by name through that context.
 */
#include "platform/render/compute_shader.h"

#include <algorithm>
#include <stdexcept>

namespace platform::render {
namespace {

// Fails only when the name was never set. A name set to nullptr is found here, so GetBuffer and
// GetTexture test for that themselves.
template <class Map>
const typename Map::mapped_type& Bound(const Map* map, const std::string& name, const std::string& kernel, const char* what) {
    auto it = map->find(name);
    if (it == map->end()) throw std::invalid_argument("kernel '" + kernel + "' reads the " + what + " '" + name + "', which is not set");
    return it->second;
}

}  // namespace

int ComputeContext::GetInt(const std::string& name) const { return Bound(ints_, name, kernel_, "integer"); }

const ComputeBuffer& ComputeContext::GetBuffer(const std::string& name) const {
    ComputeBuffer* buffer = Bound(buffers_, name, kernel_, "buffer");
    if (!buffer) throw std::invalid_argument("kernel '" + kernel_ + "': the buffer '" + name + "' is none");
    return *buffer;
}

RenderTexture& ComputeContext::GetTexture(const std::string& name) const {
    RenderTexture* texture = Bound(textures_, name, kernel_, "texture");
    if (!texture) throw std::invalid_argument("kernel '" + kernel_ + "': the texture '" + name + "' is none");
    return *texture;
}

// A kernel with a known name is replaced in place, so its index and the buffers and textures
// already bound to it stay valid.
void ComputeShader::AddKernel(ComputeKernel kernel) {
    for (Bound& bound : kernels_) {
        if (bound.kernel.name == kernel.name) {
            bound.kernel = std::move(kernel);
            return;
        }
    }
    kernels_.push_back({std::move(kernel), {}, {}});
}

bool ComputeShader::HasKernel(const std::string& name) const {
    return std::any_of(kernels_.begin(), kernels_.end(), [&](const Bound& b) { return b.kernel.name == name; });
}

int ComputeShader::FindKernel(const std::string& name) const {
    for (std::size_t i = 0; i < kernels_.size(); ++i)
        if (kernels_[i].kernel.name == name) return static_cast<int>(i);
    throw std::invalid_argument("the compute program has no kernel named '" + name + "'");
}

ComputeShader::Bound& ComputeShader::At(int kernel) {
    if (kernel < 0 || static_cast<std::size_t>(kernel) >= kernels_.size())
        throw std::out_of_range("no compute kernel at index " + std::to_string(kernel));
    return kernels_[kernel];
}

// The cast is sound because the non-const At changes nothing itself, and the result is const
// again.
const ComputeShader::Bound& ComputeShader::At(int kernel) const { return const_cast<ComputeShader*>(this)->At(kernel); }

void ComputeShader::GetKernelThreadGroupSizes(int kernel, std::uint32_t& x, std::uint32_t& y, std::uint32_t& z) const {
    const ComputeKernel& k = At(kernel).kernel;
    x = k.threadsX;
    y = k.threadsY;
    z = k.threadsZ;
}

// Only the pointer is kept, so the buffer must still exist when the kernel is dispatched.
void ComputeShader::SetBuffer(int kernel, const std::string& name, ComputeBuffer* buffer) { At(kernel).buffers[name] = buffer; }

void ComputeShader::SetTexture(int kernel, const std::string& name, RenderTexture* texture) {
    At(kernel).textures[name] = texture;
}

void ComputeShader::Dispatch(int kernel, int groupsX, int groupsY, int groupsZ) {
    Bound& bound = At(kernel);
    // Checks every buffer bound to this kernel before any thread runs, even ones its function may
    // not read. A null binding passes here and fails only if the kernel asks for it.
    for (const auto& [name, buffer] : bound.buffers) {
        if (buffer && !buffer->IsValid())
            throw std::logic_error("kernel '" + bound.kernel.name + "': the buffer '" + name + "' is released");
    }
    // Recorded before the early return, so a dispatch with zero groups or a kernel without a
    // function still leaves an entry. One rejected for a bad index or a released buffer does not.
    dispatches_.push_back({bound.kernel.name, groupsX, groupsY, groupsZ});
    if (groupsX <= 0 || groupsY <= 0 || groupsZ <= 0 || !bound.kernel.run) return;
    ComputeContext context;
    context.ints_ = &ints_;
    context.buffers_ = &bound.buffers;
    context.textures_ = &bound.textures;
    context.kernel_ = bound.kernel.name;
    const ComputeKernel& k = bound.kernel;
    // Widened before multiplying so the product can't wrap at 32 bits. For example, 2 groups of 8
    // threads give x ids 0 to 15.
    const std::uint64_t nx = static_cast<std::uint64_t>(groupsX) * k.threadsX;
    const std::uint64_t ny = static_cast<std::uint64_t>(groupsY) * k.threadsY;
    const std::uint64_t nz = static_cast<std::uint64_t>(groupsZ) * k.threadsZ;
    // x runs fastest, across group borders instead of group by group: with 2 groups of 8 by 8
    // threads, ids 0 to 15 of row 0 run before row 1. Threads run in sequence, so each sees what
    // earlier ones wrote, and an exception from one ends the dispatch.
    for (std::uint64_t z = 0; z < nz; ++z)
        for (std::uint64_t y = 0; y < ny; ++y)
            for (std::uint64_t x = 0; x < nx; ++x)
                k.run(context, {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), static_cast<std::uint32_t>(z)});
}

}  // namespace platform::render
