#include "platform/code_page.h"

namespace kvo {
namespace {

constexpr std::u32string_view kControlGlyphs = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";

constexpr unsigned kFirstHighGlyph = 127;
constexpr std::u32string_view kHighGlyphs =
    U"⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

static_assert(kControlGlyphs.size() == ' ' && kFirstHighGlyph + kHighGlyphs.size() == 256);

char ContinuationByte(char32_t bits) {
    return static_cast<char>(0x80 | (bits & 0x3F));
}

}  // namespace

char32_t GlyphOf(char c) {
    const auto code = static_cast<unsigned char>(c);
    if (code < kControlGlyphs.size()) return kControlGlyphs[code];
    return code < kFirstHighGlyph ? code : kHighGlyphs[code - kFirstHighGlyph];
}

std::optional<char> FromUnicode(char32_t character) {
    if (character >= ' ' && character < kFirstHighGlyph) return static_cast<char>(character);
    const size_t place = kHighGlyphs.find(character);
    if (place == std::u32string_view::npos) return std::nullopt;
    return static_cast<char>(kFirstHighGlyph + place);
}

void AppendGlyph(std::string& utf8, char c) {
    const char32_t glyph = GlyphOf(c);
    if (glyph < 0x80) {
        utf8 += static_cast<char>(glyph);
    } else if (glyph < 0x800) {
        utf8 += {static_cast<char>(0xC0 | glyph >> 6), ContinuationByte(glyph)};
    } else {
        utf8 +=
            {static_cast<char>(0xE0 | glyph >> 12), ContinuationByte(glyph >> 6), ContinuationByte(glyph)};
    }
}

}  // namespace kvo
