/*
 * Reads a regular file through ReadRegularFile within the caller's size limit and copies it into
 * unsigned bytes, rethrowing a FileReadError as its bare reason.
 */
#include "platform/ui/file_bytes.h"

#include <stdexcept>

#include "platform/regular_file.h"

namespace ts {

std::vector<unsigned char> ReadFileBytes(const std::filesystem::path& file,
                                         std::uintmax_t maxBytes) {
  try {
    const std::string bytes = ReadRegularFile(file, maxBytes);
    return {bytes.begin(), bytes.end()};
  } catch (const FileReadError& error) {
    throw std::runtime_error(error.reason());  // the callers name the file
  }
}

}  // namespace ts
