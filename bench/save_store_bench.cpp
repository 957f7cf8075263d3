// Save store: one Write into the plain file "non" beside one into the
// encrypted file "pass", and the game's whole first-run profile load.
//
// BM_SaveWrite/<medium> times, in every iteration, one Write into each file
// with the real POSIX file system (so the file's fsync and the folder's fsync
// are in it), in a fresh folder on that medium:
//   disk  the system's temporary folder ($TMPDIR or /tmp), which should be on
//         a real disk (the run's label names the file system it found);
//   shm   /dev/shm (tmpfs, in memory), where an fsync costs next to nothing:
//         the cost of the store's own work without the disk.
// Both files hold the same profile (every key the game keeps) and the same key
// is written, so the two differ only by the encryption: the read of the old
// file decrypts it and the new file is encrypted. The order of the two writes
// alternates from one iteration to the next. The time column is the sum of
// the two writes; the counters are per write:
//   non_us, pass_us  median time of one Write into "non" / "pass"
//   pass_per_non     pass_us / non_us (goal: under 1.5 on the same disk)
//
// BM_SaveCipher: the work a "pass" write adds, without the store: one
// DecryptSaveText and one EncryptSaveText of that profile's text.
//
// BM_FirstRunProfileLoad/<medium>: a player's first start, from nothing. Each
// iteration makes a GameSession whose data folder does not exist yet and
// calls Start(). Nothing is subtracted: the time includes making the engine
// and registering the game's components (session_us), and then loading the
// game scene (start_us): reading and parsing the scene template and the
// settings from the assets (from the page cache after the first iteration),
// cloning the scene, and every Awake in execution order, among them
// PlayerSetting's profile load: making the data folder, finding neither file,
// and the four writes of a first run ("level" into "pass", then "random",
// "accept" and "guide" into "non"), each with its fsyncs, then showing the
// terms and starting the guide. No frame runs. Dropping the session and its
// folder is outside the time.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <sys/vfs.h>

#include <benchmark/benchmark.h>

#include "app/game_session.h"
#include "profile/player_setting.h"
#include "profile/profile_settings.h"
#include "profile/save_cipher.h"
#include "profile/save_file_system.h"
#include "profile/save_store.h"

namespace ts {
namespace {

using Clock = std::chrono::steady_clock;

// 20 letters and digits like the game's setting; a constant of this benchmark
// only, never the game's password, and never printed.
constexpr const char* kBenchOnlyPassword = "BenchOnlyPass2024xyz";

enum class Medium { kDisk, kShm };

double Microseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::micro>(duration).count();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// The file system a folder is on, for the run's label.
std::string FileSystemOf(const std::filesystem::path& folder) {
  struct statfs info {};
  if (::statfs(folder.c_str(), &info) != 0) return "unknown file system";
  switch (static_cast<unsigned long>(info.f_type)) {
    case 0xEF53:
      return "ext4";
    case 0x01021994:
      return "tmpfs";
    case 0x58465342:
      return "xfs";
    case 0x9123683E:
      return "btrfs";
    case 0x794C7630:
      return "overlayfs";
    default: {
      char name[40];
      std::snprintf(name, sizeof name, "file system 0x%lx",
                    static_cast<unsigned long>(info.f_type));
      return name;
    }
  }
}

// A fresh folder on the medium, removed with the object; nullopt when the
// medium is missing (no /dev/shm).
class BenchFolder {
 public:
  static std::optional<std::filesystem::path> BaseOf(Medium medium) {
    if (medium == Medium::kDisk) return std::filesystem::temp_directory_path();
    std::error_code error;
    if (!std::filesystem::is_directory("/dev/shm", error)) return std::nullopt;
    return std::filesystem::path("/dev/shm");
  }

  explicit BenchFolder(const std::filesystem::path& base) {
    std::random_device random;
    path_ = base / ("timeseek-save-bench-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Every key the game keeps, in one file: about 600 bytes of text.
void WriteProfile(SaveStore& store, const char* file, const ProfileSettings* settings) {
  store.Write("level", std::uint16_t{12}, file, settings);
  store.Write("coin", std::int32_t{1234}, file, settings);
  store.Write("random", false, file, settings);
  store.Write("accept", true, file, settings);
  store.Write("guide", std::uint8_t{5}, file, settings);
  store.Write("lv", std::uint8_t{12}, file, settings);
  store.Write("Mute", false, file, settings);
  store.Write("language", std::uint8_t{0}, file, settings);
  store.Write("appAds", std::uint8_t{2}, file, settings);
}

void BM_SaveWrite(benchmark::State& state, Medium medium) {
  const std::optional<std::filesystem::path> base = BenchFolder::BaseOf(medium);
  if (!base) {
    state.SkipWithError("no /dev/shm on this system");
    return;
  }
  BenchFolder folder(*base);
  PosixSaveFileSystem files;
  SaveStore store(folder.path(), files);
  const ProfileSettings pass{ProfileSettings::Encryption::kAes, kBenchOnlyPassword};
  WriteProfile(store, PlayerSetting::kPlainFile, nullptr);
  WriteProfile(store, PlayerSetting::kSecretFile, &pass);

  std::vector<double> non;
  std::vector<double> encrypted;
  std::uint16_t level = 0;
  bool plainFirst = true;
  for (auto _ : state) {
    level = static_cast<std::uint16_t>((level + 1) % 30);
    double plainTime = 0.0;
    double passTime = 0.0;
    for (int turn = 0; turn < 2; ++turn) {
      const bool plain = (turn == 0) == plainFirst;
      const auto start = Clock::now();
      store.Write("level", level, plain ? PlayerSetting::kPlainFile : PlayerSetting::kSecretFile,
                  plain ? nullptr : &pass);
      (plain ? plainTime : passTime) = Microseconds(Clock::now() - start);
    }
    plainFirst = !plainFirst;
    non.push_back(plainTime);
    encrypted.push_back(passTime);
    state.SetIterationTime((plainTime + passTime) * 1e-6);
  }

  if (store.Read<std::uint16_t>("level", PlayerSetting::kPlainFile) != level ||
      store.Read<std::uint16_t>("level", PlayerSetting::kSecretFile, &pass) != level) {
    state.SkipWithError("a file does not hold the last value written");
    return;
  }
  const double nonMedian = Median(std::move(non));
  const double passMedian = Median(std::move(encrypted));
  state.counters["non_us"] = nonMedian;
  state.counters["pass_us"] = passMedian;
  state.counters["pass_per_non"] = nonMedian > 0.0 ? passMedian / nonMedian : 0.0;
  state.SetLabel(FileSystemOf(folder.path()));
}
BENCHMARK_CAPTURE(BM_SaveWrite, disk, Medium::kDisk)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.5);
BENCHMARK_CAPTURE(BM_SaveWrite, shm, Medium::kShm)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SaveCipher(benchmark::State& state) {
  std::string text;  // the text of BM_SaveWrite's profile, as the store writes it
  {
    BenchFolder folder(std::filesystem::temp_directory_path());
    PosixSaveFileSystem files;
    SaveStore store(folder.path(), files);
    WriteProfile(store, PlayerSetting::kPlainFile, nullptr);
    text = files.ReadFile(store.PathOf(PlayerSetting::kPlainFile));
  }
  std::string bytes = EncryptSaveText(text, kBenchOnlyPassword);
  for (auto _ : state) {
    std::string decrypted = DecryptSaveText(bytes, kBenchOnlyPassword);
    bytes = EncryptSaveText(decrypted, kBenchOnlyPassword);
    benchmark::DoNotOptimize(bytes.data());
  }
  if (DecryptSaveText(bytes, kBenchOnlyPassword) != text) state.SkipWithError("text changed");
  state.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SaveCipher)->Unit(benchmark::kMicrosecond);

void BM_FirstRunProfileLoad(benchmark::State& state, Medium medium) {
  const std::optional<std::filesystem::path> base = BenchFolder::BaseOf(medium);
  if (!base) {
    state.SkipWithError("no /dev/shm on this system");
    return;
  }
  BenchFolder root(*base);
  SessionOptions options;
  options.assetsPath = TIMESEEK_BENCH_ASSETS;

  std::vector<double> sessionTimes;
  std::vector<double> startTimes;
  int run = 0;
  for (auto _ : state) {
    options.dataPath = root.path() / ("player-" + std::to_string(run++));  // does not exist yet
    std::optional<GameSession> session;
    int errors = 0;

    const auto begin = Clock::now();
    session.emplace(options);
    session->engine().log().SetSink([&errors](LogLevel level, std::string_view) {
      if (level == LogLevel::kError) ++errors;
    });
    const auto made = Clock::now();
    session->Start();
    const auto started = Clock::now();

    sessionTimes.push_back(Microseconds(made - begin));
    startTimes.push_back(Microseconds(started - made));
    state.SetIterationTime(std::chrono::duration<double>(started - begin).count());

    const bool saved = std::filesystem::exists(options.dataPath / PlayerSetting::kPlainFile) &&
                       std::filesystem::exists(options.dataPath / PlayerSetting::kSecretFile);
    session.reset();  // only one engine at a time
    std::error_code ignored;
    std::filesystem::remove_all(options.dataPath, ignored);
    if (errors != 0 || !saved) {
      state.SkipWithError(errors != 0 ? "the engine reported an error during the load"
                                      : "the load did not write both save files");
      return;
    }
  }
  state.counters["session_us"] = Median(std::move(sessionTimes));
  state.counters["start_us"] = Median(std::move(startTimes));
  state.SetLabel(FileSystemOf(root.path()));
}
BENCHMARK_CAPTURE(BM_FirstRunProfileLoad, disk, Medium::kDisk)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);
BENCHMARK_CAPTURE(BM_FirstRunProfileLoad, shm, Medium::kShm)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ts
