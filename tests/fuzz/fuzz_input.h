// The fuzz targets' reader of their input bytes: every read past the end gives zeros, so any input is
// a complete one.
#ifndef TESTS_FUZZ_FUZZ_INPUT_H
#define TESTS_FUZZ_FUZZ_INPUT_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace fuzz_input {

class Reader {
public:
    Reader(const uint8_t *data, size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    size_t Left() const { return at_ < size_ ? size_ - at_ : 0; }
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    uint16_t Word() { return static_cast<uint16_t>(Byte() << 8 | Byte()); }
    uint32_t Bits32() {
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits = (bits << 8) | Byte();
        return bits;
    }
    int32_t Int32() { return static_cast<int32_t>(Bits32()); }
    // Any float, NaN and the infinities included.
    float RawFloat() {
        const uint32_t bits = Bits32();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // The rest of the input.
    std::vector<uint8_t> Rest() {
        std::vector<uint8_t> rest(data_ + (at_ < size_ ? at_ : size_), data_ + size_);
        at_ = size_;
        return rest;
    }

private:
    const uint8_t *data_;
    size_t size_;
    size_t at_ = 0;
};

}  // namespace fuzz_input

#endif
