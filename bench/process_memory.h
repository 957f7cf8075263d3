// Where the process's resident memory is, as Linux and glibc tell it, for the
// window benchmark's report: the totals of /proc/self/smaps_rollup, the
// mappings of /proc/self/smaps summed by what they map (a library, the heap,
// anonymous memory), and glibc's own account of its heap (mallinfo2).
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <malloc.h>

namespace ts::bench {

struct MemorySample {
  double rssMb = 0.0;
  double anonymousMb = 0.0;
  double heapInUseMb = 0.0;  // malloc: bytes handed out (arenas and mmapped blocks)
  double heapFreeMb = 0.0;   // malloc: free bytes kept in the arenas
  double peakMb = 0.0;       // VmHWM
};

inline double KbToMb(long kb) {
  return static_cast<double>(kb) / 1024.0;
}

// The value in kB of `field` ("Rss:") in a /proc file of "Name: value kB" lines.
inline long ProcField(const std::string& file, const std::string& field) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + field.size());
  }
  return 0;
}

inline MemorySample SampleMemory() {
  MemorySample sample;
  sample.rssMb = KbToMb(ProcField("/proc/self/smaps_rollup", "Rss:"));
  sample.anonymousMb = KbToMb(ProcField("/proc/self/smaps_rollup", "Anonymous:"));
  sample.peakMb = KbToMb(ProcField("/proc/self/status", "VmHWM:"));
  const struct mallinfo2 info = mallinfo2();
  sample.heapInUseMb = static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
  sample.heapFreeMb = static_cast<double>(info.fordblks) / (1024.0 * 1024.0);
  return sample;
}

// Resident kB of each mapping's name ("[heap]", a library's file name,
// "[anon]" for nameless ones), largest first.
inline std::vector<std::pair<std::string, long>> ResidentByMapping() {
  std::ifstream in("/proc/self/smaps");
  std::map<std::string, long> byName;
  std::string line;
  std::string current = "[anon]";
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first.empty()) continue;
    if (first.back() != ':') {  // a mapping's header: range perms offset dev inode [name]
      std::string perms, offset, device, inode, name;
      words >> perms >> offset >> device >> inode;
      std::getline(words, name);
      name.erase(0, name.find_first_not_of(' '));
      if (name.empty()) name = "[anon]";
      const auto slash = name.rfind('/');
      current = slash == std::string::npos ? name : name.substr(slash + 1);
    } else if (first == "Rss:") {
      long kb = 0;
      words >> kb;
      byName[current] += kb;
    }
  }
  std::vector<std::pair<std::string, long>> sorted(byName.begin(), byName.end());
  std::sort(sorted.begin(), sorted.end(),
            [](const auto& a, const auto& b) { return a.second > b.second; });
  return sorted;
}

inline void PrintResidentByMapping(std::size_t top) {
  const auto mappings = ResidentByMapping();
  std::printf("resident memory by mapping (MB):\n");
  for (std::size_t i = 0; i < mappings.size() && i < top; ++i) {
    std::printf("  %-28s %8.1f\n", mappings[i].first.c_str(), KbToMb(mappings[i].second));
  }
}

}  // namespace ts::bench
