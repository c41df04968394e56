/*
 * Looks for a GPU render node among the device files and, when there is none, sets the environment
 * variable that has WebKit paint on the CPU.
 */
#include "cpu_rendering.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace vorla {

bool has_gpu_render_node(const fs::path& dri_folder) {
  std::error_code error;
  // A folder that is missing or can't be read sets error and ends the loop, which counts as no
  // GPU.
  for (fs::directory_iterator entry(dri_folder, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

bool composites_in_software() { return !has_gpu_render_node("/dev/dri"); }

void prefer_cpu_rendering_without_gpu() {
  if (composites_in_software()) setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", /*overwrite=*/0);
}

}  // namespace vorla
