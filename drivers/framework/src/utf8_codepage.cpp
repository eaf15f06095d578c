// The one UI call of the UTF-8 module, apart so that the conversions link without the UI.
#include "qxm/framework/utf8.h"

#include "qxm/ui/attributes.h"
#include "qxm/ui/ui.h"

namespace qxm::framework {

int utf8SetCodePage(int panel, int control, int textPageType) {
  return SetCtrlAttribute(panel, control, ATTR_TEXT_CHARSET, utf8CharacterSetOf(textPageType));
}

} // namespace qxm::framework
