#pragma once
// Single-byte texts (the UI's language words and labels) to and from UTF-8.
// File and folder names are never converted: they are the file system's bytes.
#include <string>
#include <string_view>

namespace qxm::sys {

enum class CodePage { Windows1252, Windows1251, Windows1250 };

// The code page of a UI character-set code: 204 Cyrillic, 238 Central European, else Western.
CodePage codePageForCharacterSet(int characterSet);

// Whether the code page assigns a character to the byte. Bytes it leaves undefined
// convert to the C1 control of the same value (U+0081 for 0x81) and back, so that
// every byte survives a round trip.
bool isDefined(unsigned char byte, CodePage page);

// Single-byte text to UTF-8.
std::string toUtf8(std::string_view bytes, CodePage page);
// UTF-8 to single-byte text; a character the code page lacks, and every byte of an
// invalid UTF-8 sequence, becomes `replacement`.
std::string fromUtf8(std::string_view text, CodePage page, char replacement = '?');

} // namespace qxm::sys
