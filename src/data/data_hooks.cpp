/*
 * Hands out one DataHooks per process, so raisers and listeners share signals.
 */
#include "data/data_hooks.h"

#include "engine/scene/engine.h"

DataHooks& DataHooks::Instance() { return ProcessState<DataHooks>(); }
