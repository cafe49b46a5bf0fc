/*
 * Converts between double and the six-byte real, and tests single bits in small values. The Real6
 * constructor packs exponent, fraction and sign into bytes and the conversion operator unpacks
 * them; an exponent byte of 0 stands for zero both ways.
 */
#include "runtime/fields.h"

#include <cmath>

#include "platform/screen.h"

namespace kvo {
namespace {

constexpr int kExponentBias = 129;
constexpr int kFractionBits = 39;
// The leading 1 is not stored; the sign stands in its place.
constexpr uint64_t kLeadingBit = uint64_t{1} << kFractionBits;

}  // namespace

bool TestBit(size_t index, std::span<const Byte> value) {
    if (value.size() != 1 && value.size() != 2 && value.size() != 4) {
        WriteLocalLine("Invalid size");
        return false;
    }
    return index < 8 * value.size() && (value[index / 8] >> index % 8 & 1) != 0;
}

// For -1.5 the exponent 0 is stored as 129, and the last byte becomes 192: the sign bit and the
// half. Zero and NaN leave all bytes 0.
Real6::Real6(double value) {
    if (value == 0 || std::isnan(value)) return;
    const double magnitude = std::min(std::abs(value), kLargest);
    int exponent = std::ilogb(magnitude);
    uint64_t fraction = std::llround(std::ldexp(magnitude, kFractionBits - exponent));
    // Rounding may carry up to the next power of two. The remainder taken below is then 0, which
    // fits the raised exponent.
    if (fraction == 2 * kLeadingBit) ++exponent;
    if (exponent + kExponentBias <= 0) return;

    fraction = fraction % kLeadingBit + (value < 0 ? kLeadingBit : 0);
    bytes_[0] = static_cast<Byte>(exponent + kExponentBias);
    for (size_t i = 1; i < bytes_.size(); ++i) bytes_[i] = static_cast<Byte>(fraction >> 8 * (i - 1));
}

Real6::operator double() const {
    if (bytes_[0] == 0) return 0;
    uint64_t fraction = 0;
    for (size_t i = 1; i < bytes_.size(); ++i) fraction |= uint64_t{bytes_[i]} << 8 * (i - 1);
    const double magnitude =
        std::ldexp(static_cast<double>(fraction | kLeadingBit), bytes_[0] - kExponentBias - kFractionBits);
    return (fraction & kLeadingBit) != 0 ? -magnitude : magnitude;
}

}  // namespace kvo
