// A pile that includes the controller above it: the layer check must refuse this.
#include "core/singleton.h"
#include "flow/game_control.h"
#include "table/card_slot.h"
