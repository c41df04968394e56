#include "cpu_rendering.h"

#include <gtest/gtest.h>

#include "host_test_support.h"

namespace vorla {
namespace {

using testing::TempDir;
using testing::write_bytes;

TEST(CpuRendering, OnlyARenderNodeCountsAsAGpu) {
  TempDir dir;
  const std::filesystem::path dri = dir.path() / "dri";
  EXPECT_FALSE(has_gpu_render_node(dri)) << "a missing folder";
  write_bytes(dri / "card0", "");
  EXPECT_FALSE(has_gpu_render_node(dri)) << "a display card without a render node";
  write_bytes(dri / "renderD128", "");
  EXPECT_TRUE(has_gpu_render_node(dri));
}

}  // namespace
}  // namespace vorla
