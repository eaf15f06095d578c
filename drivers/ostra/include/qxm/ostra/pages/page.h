#pragma once
// The function set of a configuration page module (prefix c + page). The configuration
// framework calls each page's functions in its fixed pass orders; a page offers only those it
// needs. Every function takes the device record first.
#include "qxm/ostra/core/record.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>

#include <qxm/family_pages/help_topics.h>

namespace qxm::ostra {

// Bytes a parameter text may take, terminator included: the host's print buffer, so a long list
// (a page list, a logger's quantities) is printed whole.
inline constexpr std::size_t kParamTextCapacity = 3000;

// The colours pages paint their controls with.
namespace pagecolor {
inline constexpr int kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kGrey = 0xC0C0C0;
inline constexpr int kTransparent = 0x1000000;
} // namespace pagecolor

// A caption a page relabels: its control, its word and where its text breaks (-1: nowhere).
struct PageCaption {
  int *control;
  int word;
  int lineLen = -1;
};
// Sets each caption's text to its word.
void pageSetCaptions(int panel, std::initializer_list<PageCaption> captions);
// The same for captions whose text the page writes as their value: a word without a text
// leaves its caption as it stands.
void pageShowWords(int panel, std::initializer_list<PageCaption> captions);
// The help of a page whose quantity rings share one topic beside its table of topics.
int pageHelp(int event, int eventData1, int eventData2, int control, std::span<int *const> rings, int ringTopic,
             std::span<const family_pages::HelpTopic> topics);

// A page's buffer row for a block the record holds as the device and the file do: copied
// whole, nothing without a row.
template <class B> void pageBlockToBuffer(const B &block, std::uint8_t *row) {
  if (row)
    std::memcpy(row, &block, sizeof(B));
}
template <class B> void pageBlockFromBuffer(B &block, const std::uint8_t *row) {
  if (row)
    std::memcpy(&block, row, sizeof(B));
}
// The same for a block whose image has a layout of its own: the page's image functions pack
// and unpack the row.
template <class B> void pageBlockToBuffer(const B &block, std::uint8_t *row, void (*pack)(const B &, std::uint8_t *)) {
  if (row)
    pack(block, row);
}
template <class B>
void pageBlockFromBuffer(B &block, const std::uint8_t *row, void (*unpack)(B &, const std::uint8_t *)) {
  if (row)
    unpack(block, row);
}
// The same for a block copied field by field (the row and the record share the layout but not
// the padding): a row holds a zeroed image with the fields set, and only the fields are taken.
template <class B> void pageFieldsToBuffer(const B &block, std::uint8_t *row, void (*copy)(const B &, B &)) {
  if (!row)
    return;
  B image{};
  copy(block, image);
  std::memcpy(row, &image, sizeof image);
}
template <class B> void pageFieldsFromBuffer(B &block, const std::uint8_t *row, void (*copy)(const B &, B &)) {
  if (!row)
    return;
  B image;
  std::memcpy(&image, row, sizeof image);
  copy(image, block);
}

} // namespace qxm::ostra

// Defaults, limit check, panel <-> record, buffer <-> record, relabel, parameter text.
#define QXM_OSTRA_PAGE_DATA(m)                                           \
  void m##SetDefaultValue(DeviceConfig &r);                              \
  void m##CheckLimits(DeviceConfig &r);                                  \
  void m##GetConfigFromPanel(DeviceConfig &r, int control);              \
  int m##SetConfigToPanel(DeviceConfig &r);                              \
  void m##SetParsToBuffer(const DeviceConfig &r, std::uint8_t *block);   \
  void m##GetParsFromBuffer(DeviceConfig &r, const std::uint8_t *block); \
  void m##UpdateLanguage(DeviceConfig &r);                               \
  int m##GetParamValue(const DeviceConfig &r, int index, int sub, char *text)

// The registers of the page's block <-> record; the request's result.
#define QXM_OSTRA_PAGE_IO(m)        \
  int m##ReadData(DeviceConfig &r); \
  int m##WriteData(DeviceConfig &r)
