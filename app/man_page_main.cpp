// timeseek_man_page FILE: writes the manual page timeseek(6) to FILE at build
// time.
#include <cstdio>
#include <fstream>

#include "app/man_page.h"
#include "timeseek_version.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: timeseek_man_page FILE\n", stderr);
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << ts::ManPage(ts::kGameVersion);
  out.close();
  if (!out) {
    std::fprintf(stderr, "timeseek_man_page: %s: cannot write\n", argv[1]);
    return 1;
  }
  return 0;
}
