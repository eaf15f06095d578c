/* Every header of the plug-in boundary at once. */
#ifndef QXM_ABI_ABI_H
#define QXM_ABI_ABI_H

#include "qxm/abi/base.h"
#include "qxm/abi/errors.h"
#include "qxm/abi/typecodes.h"
#include "qxm/abi/params.h"
#include "qxm/abi/device.h"
#include "qxm/abi/interface.h"
#include "qxm/abi/file.h"

#endif /* QXM_ABI_ABI_H */
