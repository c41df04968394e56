#pragma once

#include <filesystem>

namespace vorla {

// Whether `dri_folder` (normally /dev/dri) holds a GPU render node ("renderD128", ...).
bool has_gpu_render_node(const std::filesystem::path& dri_folder);

// Whether WebKit composites in software: the machine has no GPU render node.
bool composites_in_software();

// Without a GPU, WebKit paints through a software GL renderer, which is slower than its own CPU
// painter: choose the CPU painter then, unless the user set WEBKIT_SKIA_ENABLE_CPU_RENDERING.
// Must run before GTK starts and before WebKit spawns its web process.
void prefer_cpu_rendering_without_gpu();

}  // namespace vorla
