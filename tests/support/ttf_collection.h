// Takes one face out of a TrueType collection as a standalone font (the glyph engine reads
// no collections).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ttf {

// The bytes of face `index` of the collection file; empty when the file is not a readable
// collection.
std::vector<uint8_t> extractCollectionFace(const std::string& path, int index);

}  // namespace ttf
