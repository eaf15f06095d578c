#pragma once
// What the Sorn pages that read one block of registers as a sample share: the reading on a
// tick (synchronous, or asynchronous when the host offers it), the answer of an asynchronous
// read, the appending and completing of the sample, and the page title from a word.
#include "qxm/sorn/visu/frame.h"

namespace qxm::sorn {

struct SampleBlock {
  int page;      // page type
  int addr;      // request address of the block
  int registers; // 16-bit registers of the block (the sample's image after its stamp)
  // The record's image of a pending asynchronous answer (2 x registers bytes).
  char *(*asyncImage)(DeviceConfig &r);
  int led; // the page's read LED (lit while an asynchronous request is pending)
  // Completes the newest sample in place (its configuration snapshot), then the page shows it.
  void (*complete)(const DeviceConfig &r, char *sample);
  int (*show)(DeviceConfig *r, int index);
};

// One reading: the block read and appended, completed and shown. 0 (also when the bus is busy
// with another transfer: no sample then), the read's error, or -28 when the history cannot grow
// (the page then stops). With the host's asynchronous reads: the request, nothing while one is
// pending.
int vsampleGetValues(DeviceConfig &r, const SampleBlock &b);
// An asynchronous answer: taken for the block's address while a request is pending; an error
// answer drops the reading. Always 0.
int vsampleAsyncAnswer(DeviceConfig &r, const SampleBlock &b, int addr, int count, const char *buffer, int error);
// The page title from a language word: the panel's negative handle when it is not built, 0
// when the word cannot be had, else the title call's result.
int vsampleUpdateTitle(DeviceConfig *r, int page, int word);

} // namespace qxm::sorn
