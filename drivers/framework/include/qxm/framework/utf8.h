#pragma once
// Conversion of device texts kept in UTF-8 (the TFT display's page titles and cell texts)
// to and from the single-byte code pages in which the PC shows and edits them, through one
// small table of the letters that matter. A character the table lacks becomes "*".
//
// Table sections: 1 serves the Western text pages, 2 the Central European one (text page
// type 6); section 0 only for a caller that passes it itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qxm::framework {

struct Utf8Row {
  std::uint8_t section;
  std::uint8_t utf8[3]; // zero after the last byte
  std::uint8_t code;    // the code-page byte
};

inline constexpr int utf8TableLen = 81;
extern const Utf8Row utf8Table[utf8TableLen];

// The text page type of the Central European page.
inline constexpr int kUtf8CentralEuropeanPage = 6;

// Length of the sequence a byte starts: 1 for 0x00-0xBF, 2 for 0xC0-0xDF, 3 for 0xE0-0xFF.
int utf8GetNumBytes(unsigned char byte);
// First row of the section whose letter equals the sequence at text[pos] (2 or 3 bytes by
// its lead byte); -1 for a one-byte character, a sequence cut off by the end, or none.
int utf8GetIndex(int section, std::string_view text, std::size_t pos);
// First row of the section whose code-page byte equals text[pos]; -1 when none.
int utf8GetStdIndex(int section, std::string_view text, std::size_t pos);
int utf8GetCharIndex(int section, unsigned char byte);

// UTF-8 -> code page. Every letter of the section becomes its byte; the Greek phi, whose
// byte 0x9D the section shares with another letter, becomes 0x9D 0xD8. ASCII and stray
// continuation bytes are copied; any other sequence becomes one "*", and a malformed one
// (a lead byte without its continuation bytes) gives "*" for the lead byte alone, so the
// character after it is kept. Never longer than the input.
std::string utf8ConvertFromUtf8(int section, std::string_view utf8);
// Code page -> UTF-8. Where several letters of the section share one byte, the letter that
// the section's code page shows for it is chosen (Central European: 0xE8 is c-caron), so
// that a text survives being shown, edited and stored; 0x9D 0xD8 is the phi of section 1.
// Bytes below 0x80 are copied, other bytes without a letter become "*".
std::string utf8ConvertToUtf8(int section, std::string_view text);

// The table section of a text page type: 2 for the Central European page, else 1.
int utf8GetCodePageIndex(int textPageType);
// The UI character set that shows the section's bytes: 238 (Central European) for text
// page type 6, else 0 (ANSI).
int utf8CharacterSetOf(int textPageType);
// Sets the control's text character set to utf8CharacterSetOf(textPageType); the UI's
// result.
int utf8SetCodePage(int panel, int control, int textPageType);

} // namespace qxm::framework
