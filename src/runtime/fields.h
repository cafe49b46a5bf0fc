// The field types of the board's records. All are byte-aligned and little-endian, so a record is
// copied to and from disk as it is, and the bytes we do not know survive.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace kvo {

using Byte = uint8_t;

template <std::integral T>
class LittleEndian {
public:
    LittleEndian() = default;
    LittleEndian(T value) {
        for (size_t i = 0; i < sizeof(T); ++i) bytes_[i] = static_cast<Byte>(value >> 8 * i);
    }
    operator T() const {
        uint32_t value = 0;
        for (size_t i = 0; i < sizeof(T); ++i) value |= uint32_t{bytes_[i]} << 8 * i;
        return static_cast<T>(value);
    }

private:
    std::array<Byte, sizeof(T)> bytes_{};
};

using Word = LittleEndian<uint16_t>;
using Int16 = LittleEndian<int16_t>;
using LongInt = LittleEndian<int32_t>;

// A counter stops at the ends of its range instead of wrapping round.
inline void AddToCounter(Word& counter, int amount) {
    counter =
        static_cast<uint16_t>(std::clamp<int>(counter + amount, 0, std::numeric_limits<uint16_t>::max()));
}

// Any byte but 0 is true.
class Boolean {
public:
    Boolean(bool value = false) : byte_(value ? 1 : 0) {}
    operator bool() const { return byte_ != 0; }

private:
    Byte byte_;
};

// A length byte and room for `Capacity` characters. The length is never trusted beyond that room.
template <size_t Capacity>
class ShortString {
public:
    static constexpr size_t kCapacity = Capacity;

    ShortString() = default;
    ShortString(std::string_view text) { length_ = static_cast<Byte>(text.copy(text_.data(), Capacity)); }
    ShortString(const std::string& text) : ShortString(std::string_view(text)) {}
    ShortString(const char* text) : ShortString(std::string_view(text)) {}

    [[nodiscard]] std::string_view View() const {
        return {text_.data(), std::min<size_t>(length_, Capacity)};
    }
    [[nodiscard]] std::string Text() const { return std::string(View()); }
    [[nodiscard]] bool Empty() const { return length_ == 0; }
    [[nodiscard]] bool IsSound() const { return length_ <= Capacity; }

private:
    Byte length_ = 0;
    std::array<char, Capacity> text_{};
};

// The 6-byte real: an exponent biased by 129, a 39-bit fraction after an implied 1, and the sign.
class Real6 {
public:
    static constexpr double kLargest = 1.7e38;

    Real6() = default;
    Real6(double value);
    operator double() const;

private:
    std::array<Byte, 6> bytes_{};
};

// For a value of 1, 2 or 4 bytes. Any other size is reported on the local screen, and has no bits.
bool TestBit(size_t index, std::span<const Byte> value);

// One bit for each element, counted from `First`. What lies outside is never in the set.
template <class Element, size_t Bytes, int First = 0>
class BitSet {
public:
    [[nodiscard]] bool Has(Element element) const {
        const size_t bit = BitOf(element);
        return bit < 8 * Bytes && TestBit(bit % 8, {&bytes_[bit / 8], 1});
    }
    void Set(Element element, bool present = true) {
        const size_t bit = BitOf(element);
        if (Has(element) != present) bytes_.at(bit / 8) ^= 1U << bit % 8;
    }

private:
    static size_t BitOf(Element element) { return static_cast<size_t>(element) - First; }

    std::array<Byte, Bytes> bytes_{};
};

// The host's own bytes, from one offset of a record up to another.
template <size_t From, size_t To>
using HostBytes = std::array<Byte, To - From>;

template <class Rec>
std::string_view BytesOf(const Rec& record) {
    static_assert(alignof(Rec) == 1);
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

}  // namespace kvo
