#pragma once
// All named constants of the UI layer.
#include "qxm/ui/attributes.h"
#include "qxm/ui/cursors.h"
#include "qxm/ui/datatypes.h"
#include "qxm/ui/errors.h"
#include "qxm/ui/events.h"
#include "qxm/ui/keys.h"
#include "qxm/ui/styles.h"
