#pragma once
// Steps the digital and analog I/O pages share: the asynchronous pair of requests (the page's
// block and the simulation word) with its answers, and closing a page that may be simulating.
#include "qxm/sorn/visu/frame.h"

#include <cstdint>

namespace qxm::sorn {

// Sends the page's block request (com, addr, count) into image and the simulation word into
// image + blockWords; the page's flag word marks them pending. 0 and nothing sent while a pair
// is out; a refused request is printed ("Error : %d "), clears the flag word and is returned.
int vioRequestPair(DeviceConfig &r, int page, int com, int addr, int count, std::uint16_t *image, int blockWords);
// One answer of that pair (blockAddr: the block's request address; other addresses are passed
// over). True once both are in without an error: the simulation word is then the record's and
// the flag word is cleared; a pair with an error is dropped.
bool vioTakeAnswer(DeviceConfig &r, int page, int com, int blockAddr, int addr, int count, const char *buffer,
                   int error, std::uint16_t *image, int blockWords);
// Ends a simulation the page shows (end), then discards the page (closing the host's window
// when asked); nothing when the record went meanwhile.
void vioEndAndDiscard(DeviceConfig *r, int page, void (*end)(DeviceConfig *), int closeHostWindow);

} // namespace qxm::sorn
