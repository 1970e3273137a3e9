#pragma once
// The layer shell's generated client code names a parameter "namespace",
// which C++ reserves: it is renamed for this one include.
#include <wayland-client.h>

#define namespace layer_namespace
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#undef namespace
