/*
 * Hands out the hooks that are kept as process state.
 */
#include "core/core_hooks.h"

#include "engine/scene/engine.h"

CoreHooks& CoreHooks::Instance() { return ProcessState<CoreHooks>(); }
