// A helper that includes only the engine below it: allowed.
#include "platform/engine.h"
