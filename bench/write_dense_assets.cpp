// timeseek_write_dense_assets: writes the frame benchmarks' dense assets
// folder (bench/dense_level.h) as plain files, for a browser build to pack:
//
//   timeseek_write_dense_assets FOLDER
//   cmake --preset web -B build/web-dense -DTIMESEEK_ASSETS_DIR=$PWD/FOLDER
//   cmake --build build/web-dense
//   node bench/web/page_bench.mjs --dir build/web-dense/app --level AutumnForest
#include <cstdio>
#include <exception>
#include <filesystem>

#include "dense_level.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: timeseek_write_dense_assets FOLDER (a folder that does not exist yet)\n",
               stderr);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  try {
    if (!std::filesystem::create_directories(folder)) {
      std::fprintf(stderr, "timeseek_write_dense_assets: %s exists already\n", argv[1]);
      return 1;
    }
    ts::bench::DenseLevelAssets::Write(TIMESEEK_BENCH_ASSETS, ts::bench::DenseLevelAssets::kHost,
                                       folder, ts::bench::DenseLevelAssets::Entries::kCopied);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "timeseek_write_dense_assets: %s\n", error.what());
    return 1;
  }
  std::printf("wrote %s: %s with %d kit placements added\n", argv[1],
              ts::bench::DenseLevelAssets::kHost, ts::bench::DenseLevelAssets::placements());
  return 0;
}
