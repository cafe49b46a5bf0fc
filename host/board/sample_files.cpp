/*
 * Makes ZIP and GIF files byte by byte, without a library, and noise to fill them. Numbers go
 * through Le16 and Le32, since both formats store the low byte first. The results depend on
 * nothing but the arguments, so the same call gives the same file.
 */
#include "board/sample_files.h"

#include <random>

#include "runtime/fields.h"

namespace kvo::board {
namespace {

std::string Le16(size_t value) {
    return std::string(BytesOf(Word(static_cast<uint16_t>(value))));
}

// Le16 keeps the low 16 bits of what it gets, so the first call yields the low half and the second
// the high one. Anything from 4 GB up would not fit.
std::string Le32(size_t value) {
    return Le16(value) + Le16(value >> 16);
}

std::string Zeros(size_t count) {
    std::string zeros(count, '\0');
    return zeros;
}

uint32_t Crc32(std::string_view bytes) {
    constexpr uint32_t kPolynomial = 0xEDB88320;
    uint32_t crc = UINT32_MAX;
    for (const char c : bytes) {
        crc ^= static_cast<Byte>(c);
        // Multiplying by the lowest bit applies the polynomial when that bit is 1 and zero when it
        // is 0, which saves a branch.
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1) * kPolynomial;
    }
    return ~crc;
}

// The fields that a member's own header and its line of the directory share.
std::string MemberFields(const ArchiveMember& member) {
    constexpr int kVersion = 10;
    constexpr int kDate = (1996 - 1980) << 9 | 1 << 5 | 2;
    const std::string size = Le32(member.Content.size());
    // The six zeros are the flags, the method and the time; method 0 means stored. That is why the
    // same size appears twice, as packed and as unpacked.
    return Le16(kVersion) + Zeros(6) + Le16(kDate) + Le32(Crc32(member.Content)) + size + size +
           Le16(member.Name.size()) + Zeros(2);
}

}  // namespace

std::string ZipArchive(const std::vector<ArchiveMember>& members) {
    std::string body;
    std::string directory;
    for (const ArchiveMember& member : members) {
        const std::string fields = MemberFields(member);
        // The directory entry comes first, while the body's length is still the offset at which
        // this member will begin. The first member gets 0.
        directory += "PK\1\2" + Le16(10) + fields + Zeros(10) + Le32(body.size()) + member.Name;
        body += "PK\3\4" + fields + member.Name + member.Content;
    }
    const std::string count = Le16(members.size());
    return body + directory + "PK\5\6" + Zeros(4) + count + count + Le32(directory.size()) +
           Le32(body.size()) + Zeros(2);
}

std::string GifPicture(uint16_t width, uint16_t height) {
    constexpr size_t kColours = 256;
    // The byte F7 announces a palette of 256 colours, so exactly 768 bytes must follow the screen
    // fields. The two zeros after it make colour 0 the background.
    const std::string screen = Le16(width) + Le16(height) + '\xF7' + Zeros(2);
    // A single dot in the corner; the rest of the screen is its background.
    const std::string dot = ',' + Zeros(4) + Le16(1) + Le16(1) + Zeros(1) + "\2\2\x44\1" + Zeros(1);
    return "GIF87a" + screen + Noise(3 * kColours) + dot + ';';
}

std::string Noise(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

}  // namespace kvo::board
