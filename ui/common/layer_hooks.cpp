/*
 * Fills every hook with an empty function, so callers need no null check.
 */
#include "ui/common/layer_hooks.h"

LayerHooks defaultLayerHooks() {
    return {[] {}, [] {}, [] {}};
}

LayerHooks layerHooks = defaultLayerHooks();
