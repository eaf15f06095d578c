#pragma once
// Every configuration block of an Ostra device.
#include "qxm/ostra_blocks/disturb.h"
#include "qxm/ostra_blocks/io.h"
#include "qxm/ostra_blocks/limit.h"
#include "qxm/ostra_blocks/logger.h"
#include "qxm/ostra_blocks/logic.h"
#include "qxm/ostra_blocks/meas.h"
#include "qxm/ostra_blocks/registers.h"
