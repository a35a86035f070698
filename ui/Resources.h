#pragma once

// Registers the compiled-in pictures (":/images/..."); call once before any
// window is built. The pictures live in a static library, whose resource
// initialiser the linker would otherwise drop.
void InitResources();
