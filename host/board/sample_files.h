// Small but real files for a board to offer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kvo::board {

struct ArchiveMember {
    std::string Name;
    std::string Content;
};

// The members are stored, not compressed.
std::string ZipArchive(const std::vector<ArchiveMember>& members);

// One colour all over.
std::string GifPicture(uint16_t width, uint16_t height);

// Every byte value, in no order that a faulty transfer could get right by chance.
std::string Noise(size_t size, unsigned seed = 1);

}  // namespace kvo::board
