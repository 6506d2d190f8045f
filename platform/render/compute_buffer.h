#pragma once
// ComputeBuffer: a block of `count` elements of `stride` bytes handed to compute kernels, as the
// GPU would see it: the bytes of the elements, laid out as the caller wrote them.
//
//     ComputeBuffer buffer(records.size(), sizeof(VertInfo));
//     buffer.SetData(std::span<const VertInfo>(records));
//     shader.SetBuffer(kernel, "Info", &buffer);
//     ...
//     buffer.Release();

#include <cstddef>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace platform::render {

class ComputeBuffer {
public:
    // `count` and `stride` must be above 0 (std::invalid_argument otherwise).
    ComputeBuffer(int count, int stride) : count_(count), stride_(stride) {
        if (count <= 0 || stride <= 0)
            throw std::invalid_argument("ComputeBuffer needs a count and a stride above 0 (got " + std::to_string(count) +
                                        " x " + std::to_string(stride) + ")");
        bytes_.assign(static_cast<std::size_t>(count) * static_cast<std::size_t>(stride), std::byte{0});
    }

    int count() const { return count_; }
    int stride() const { return stride_; }
    bool IsValid() const { return !released_; }

    // Copies the elements from the start; T must be `stride` bytes and they must fit
    // (std::invalid_argument otherwise). A released buffer is std::logic_error.
    template <class T>
    void SetData(std::span<const T> data) {
        static_assert(std::is_trivially_copyable_v<T>);
        CheckValid();
        if (sizeof(T) != static_cast<std::size_t>(stride_) || data.size() > static_cast<std::size_t>(count_))
            throw std::invalid_argument("ComputeBuffer::SetData: " + std::to_string(data.size()) + " elements of " +
                                        std::to_string(sizeof(T)) + " bytes do not fit " + std::to_string(count_) +
                                        " of " + std::to_string(stride_));
        if (!data.empty()) std::memcpy(bytes_.data(), data.data(), data.size_bytes());
    }
    // Element `index` read as T (a kernel's load); std::out_of_range outside the buffer.
    template <class T>
    T Get(int index) const {
        static_assert(std::is_trivially_copyable_v<T>);
        CheckValid();
        if (index < 0 || index >= count_ || sizeof(T) != static_cast<std::size_t>(stride_))
            throw std::out_of_range("ComputeBuffer::Get: element " + std::to_string(index) + " of " + std::to_string(count_));
        T value;
        std::memcpy(&value, bytes_.data() + static_cast<std::size_t>(index) * stride_, sizeof(T));
        return value;
    }
    // Frees the data; the buffer may not be used again.
    void Release() {
        bytes_.clear();
        bytes_.shrink_to_fit();
        released_ = true;
    }

private:
    void CheckValid() const {
        if (released_) throw std::logic_error("ComputeBuffer used after Release");
    }

    int count_, stride_;
    bool released_ = false;
    std::vector<std::byte> bytes_;
};

}  // namespace platform::render
