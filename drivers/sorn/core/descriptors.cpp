// The parameter descriptors of the 25 blocks of a Sorn parameter set: the element types and
// name words under which the text parameter file stores every value, so a file written by
// one version of the driver loads in the next.
#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/pages/csecure.h"
#include "qxm/sorn/pages/cdisplay.h"
#include "qxm/sorn/pages/cled.h"
#include "qxm/sorn/pages/climit.h"
#include "qxm/sorn/pages/clogic.h"
#include "qxm/sorn/pages/cmean.h"
#include "qxm/sorn/pages/cmeas.h"
#include "qxm/sorn/pages/cmeters.h"
#include "qxm/sorn/pages/cmodb.h"
#include "qxm/sorn/pages/cmodule.h"
#include "qxm/sorn/pages/cregister.h"

#include <iterator>

namespace qxm::sorn {

namespace {
constexpr std::uint16_t tw(unsigned code, unsigned count = 0) {
  return static_cast<std::uint16_t>(((count & 0xFFu) << 8) | (code & 0x7Fu));
}
constexpr std::uint16_t HEAD = tw(QXM_PAR_HEADING);
constexpr std::uint16_t BYTE = tw(QXM_PAR_BYTE);
constexpr std::uint16_t WORD = tw(QXM_PAR_WORD);
constexpr std::uint16_t LONG = tw(QXM_PAR_LONG);
constexpr std::uint16_t FLOAT = tw(QXM_PAR_FLOAT);
constexpr std::uint16_t SVN = tw(QXM_PAR_SVN);
} // namespace

// clang-format off
const ParInfo cdevinfoParamInfoHw[] = {
    {tw(QXM_PAR_BYTE, 8), 517}, // module types
    {WORD, 128},                // hardware flags
    {WORD, 128},                // inputs
    {WORD, 28},                 // NLB word
    {WORD, 658},                // FRAM size code
    {LONG, 589},                // identifier
    {FLOAT, 206},               // adjustment frequency
    {LONG, 833},
    {WORD, 90},
    {WORD, 117},
    {WORD, 268},
    {LONG, 974},
    {LONG, 974},
    {LONG, 974},
    {LONG, 974},
    {SVN, 46},                  // input-unit firmware
    {SVN, 46},                  // display firmware
    {SVN, 46},
    {SVN, 46},
};
const int cdevinfoParamInfoHwSize = static_cast<int>(std::size(cdevinfoParamInfoHw));

const ParInfo cdevinfoParamInfoSw[] = {
    {HEAD, 231},
    {tw(QXM_PAR_STR, 48), 63},  // description
    {tw(QXM_PAR_STR, 32), 63},  // tag
};
const int cdevinfoParamInfoSwSize = static_cast<int>(std::size(cdevinfoParamInfoSw));

const ParInfo cmodbParamInfo[] = {
    {HEAD, 143},
    {WORD, 146},                // device address
    {LONG, 156},                // baud rate
    {WORD, 32},                 // serial flags
};
const int cmodbParamInfoSize = static_cast<int>(std::size(cmodbParamInfo));

const ParInfo csecureParamInfo[] = {
    {WORD, 588},                // state
    {WORD, 625},                // user rights
    {WORD, 625},                // public rights
    {tw(QXM_PAR_BYTE, 20), 65}, // administrator password
    {tw(QXM_PAR_BYTE, 20), 622},// user name
    {tw(QXM_PAR_BYTE, 20), 65}, // user password
};
const int csecureParamInfoSize = static_cast<int>(std::size(csecureParamInfo));

const ParInfo cmeasParamInfo[] = {
    {HEAD, 212},
    {BYTE, 524},                // network form
    {BYTE, 113},
    {WORD, 32},                 // flags
    {FLOAT, 567},               // rated frequency
    {FLOAT, 602},               // primary voltage
    {FLOAT, 602},               // secondary voltage
    {FLOAT, 603},               // primary current
    {FLOAT, 603},               // secondary current
    {FLOAT, 600},               // voltage range end
    {FLOAT, 601},               // current range end
    {WORD, 254},                // RMS periods
    {WORD, 254},                // bimetal minutes
};
const int cmeasParamInfoSize = static_cast<int>(std::size(cmeasParamInfo));

// In register-image order: the synchronisation and interval words at bytes 36 and 38, the
// attribute bytes after them.
const ParInfo cmeanParamInfo[] = {
    {HEAD, 358},
    {WORD, 105},                // count
    {WORD, 105},                // second count
    {tw(QXM_PAR_WORD, 16), 545},// codes
    {WORD, 559},                // synchronisation
    {WORD, 544},                // interval
    {tw(QXM_PAR_BYTE, 16), 599},// attributes
};
const int cmeanParamInfoSize = static_cast<int>(std::size(cmeanParamInfo));

const ParInfo cdigitalParamInfo[] = {
    {HEAD, 517},
    {WORD, 636},                // function
    {WORD, 635},                // unit code / source quantity
    {WORD, 791},                // pulse value
    {BYTE, 890},                // exponent
    {BYTE, 32},                 // flags
    {WORD, 555},                // time
};
const int cdigitalParamInfoSize = static_cast<int>(std::size(cdigitalParamInfo));

const ParInfo canoutParamInfo[] = {
    {HEAD, 633},
    {BYTE, 806},                // curve flags
    {BYTE, 656},
    {WORD, 545},                // quantity
    {FLOAT, 212},               // x points
    {FLOAT, 212},
    {FLOAT, 212},
    {FLOAT, 213},               // y points
    {FLOAT, 213},
    {FLOAT, 213},
    {WORD, 239},                // time
    {WORD, 113},
    {FLOAT, 259},
    {FLOAT, 260},
};
const int canoutParamInfoSize = static_cast<int>(std::size(canoutParamInfo));

const ParInfo cmetersParamInfo[] = {
    {HEAD, 362},
    {tw(QXM_PAR_WORD, 32), 545},// measured types
    {tw(QXM_PAR_BYTE, 32), 599},// attributes
};
const int cmetersParamInfoSize = static_cast<int>(std::size(cmetersParamInfo));

const ParInfo climitParamInfo[] = {
    {HEAD, 848},
    {tw(QXM_PAR_WORD, 8), 545}, // quantities
    {tw(QXM_PAR_FLOAT, 8), 249},// on values
    {tw(QXM_PAR_FLOAT, 8), 250},// off values
};
const int climitParamInfoSize = static_cast<int>(std::size(climitParamInfo));

const ParInfo cfloatParamInfo[] = {
    {HEAD, 837},
    {tw(QXM_PAR_BYTE, 60), 545},
};
const int cfloatParamInfoSize = static_cast<int>(std::size(cfloatParamInfo));

const ParInfo cledParamInfo[] = {
    {HEAD, 1402},               // the LED block (553 names another word)
    {WORD, 636},                // function mask A
    {WORD, 636},                // function mask B
    {tw(QXM_PAR_BYTE, 32), 133},// designation A
    {tw(QXM_PAR_BYTE, 32), 133},// designation B
};
const int cledParamInfoSize = static_cast<int>(std::size(cledParamInfo));

const ParInfo clogicParamInfo[] = {
    {HEAD, 513},
    {tw(QXM_PAR_BYTE, 8), 212}, // sources
    {WORD, 643},                // inversion
    {tw(QXM_PAR_BYTE, 4), 514}, // first-stage gates
    {WORD, 59},                 // switch word
    {WORD, 571},                // state flags
    {tw(QXM_PAR_WORD, 2), 514}, // second-stage gates
    {tw(QXM_PAR_WORD, 2), 573}, // on delays
    {tw(QXM_PAR_WORD, 2), 574}, // off delays
    {tw(QXM_PAR_BYTE, 2), 597}, // output flags
    {tw(QXM_PAR_BYTE, 2), 268}, // reset inputs
};
const int clogicParamInfoSize = static_cast<int>(std::size(clogicParamInfo));

const ParInfo cdisplayParamInfo[] = {
    {HEAD, 42},
    {BYTE, 32},                 // mode flags
    {BYTE, 107},                // brightness
    {WORD, 736},                // refresh time
    {WORD, 616},                // UTC offset
    {BYTE, 740},                // remain time
    {BYTE, 740},                // back time
    {BYTE, 737},                // preferred page
    {BYTE, 113},
    {tw(QXM_PAR_WORD, 20), 545},// rows 1-4
    {tw(QXM_PAR_WORD, 20), 545},
    {tw(QXM_PAR_WORD, 20), 545},
    {tw(QXM_PAR_WORD, 20), 545},
    {LONG, 113},
    {WORD, 545},                // meter of row 4
    {tw(QXM_PAR_WORD, 36), 42}, // visibility
};
const int cdisplayParamInfoSize = static_cast<int>(std::size(cdisplayParamInfo));

const ParInfo cmetersExpParamInfo[] = {
    {HEAD, 362},
    {tw(QXM_PAR_WORD, 32), 982},// exponents
};
const int cmetersExpParamInfoSize = static_cast<int>(std::size(cmetersExpParamInfo));
// clang-format on

} // namespace qxm::sorn
