// The memory a checked write costs: write_text_file with `readSha256` over a large file,
// which has to be hashed before it is replaced.
//   write_check_bench [MiB]   (200 by default)
// Prints the process's peak resident memory before and after the call, and the call's time.
#include <glib.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "file_commands.h"

namespace fs = std::filesystem;

namespace {

long peak_rss_kib() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Writes `mib` MiB of varied bytes in pieces smaller than the command's, so that making the file
// does not set the peak the call is measured by, and returns their SHA-256.
std::string write_file(const fs::path& path, long mib) {
  std::unique_ptr<GChecksum, decltype(&g_checksum_free)> checksum(g_checksum_new(G_CHECKSUM_SHA256), g_checksum_free);
  std::ofstream out(path, std::ios::binary);
  std::string piece(std::size_t{16} << 10, '\0');
  for (long index = 0; index < mib * 64; ++index) {
    for (std::size_t at = 0; at < piece.size(); ++at) piece[at] = static_cast<char>('a' + (at + index) % 26);
    out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    g_checksum_update(checksum.get(), reinterpret_cast<const guchar*>(piece.data()), piece.size());
  }
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
  return g_checksum_get_string(checksum.get());
}

}  // namespace

int main(int argc, char** argv) {
  const long mib = argc > 1 ? std::atol(argv[1]) : 200;
  char pattern[] = "/tmp/write_check_bench.XXXXXX";
  if (!::mkdtemp(pattern)) return 1;
  const fs::path folder = fs::canonical(pattern);
  const fs::path level = folder / "level.json";
  const std::string sha256 = write_file(level, mib);

  vorla::FsScope scope;
  scope.allow(folder, vorla::FsScope::Reach::DirectEntries);
  const long before = peak_rss_kib();
  const auto start = std::chrono::steady_clock::now();
  const vorla::CommandResult result =
      vorla::write_text_file_command(scope, {{"path", level.string()}, {"contents", "new"}, {"readSha256", sha256}});
  const auto elapsed = std::chrono::steady_clock::now() - start;
  const long after = peak_rss_kib();
  fs::remove_all(folder);

  std::cout << "checked write over a " << mib << " MiB file: " << (result.is_ok() ? "written" : result.error_text())
            << "\n  peak RSS before the call " << before / 1024 << " MiB, after " << after / 1024 << " MiB (+"
            << after - before << " KiB)\n  " << std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()
            << " ms\n";
  return result.is_ok() ? 0 : 1;
}
