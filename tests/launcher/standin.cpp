// Stands in for Mervik_audit and Mervik_Configurator in the launcher tests: writes
// what it was started with to the file named by MERVIK_STANDIN_RECORD, as
// "key=value" entries each ended by a NUL byte, and can stay alive until told to go.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<int> open_descriptors() {
  std::vector<int> fds;
  DIR* dir = opendir("/proc/self/fd");
  if (dir == nullptr) return fds;
  int own = dirfd(dir);
  while (dirent* e = readdir(dir)) {
    if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
    int fd = std::atoi(e->d_name);
    if (fd != own) fds.push_back(fd);
  }
  closedir(dir);
  return fds;
}

void add(std::string& out, const char* key, const std::string& value) {
  out.append(key).append("=").append(value).push_back('\0');
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> fds = open_descriptors();  // before this program opens anything
  const char* record = std::getenv("MERVIK_STANDIN_RECORD");
  if (record == nullptr) return 2;

  std::string out;
  char exe[4096];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe);
  add(out, "exe", n > 0 ? std::string(exe, static_cast<size_t>(n)) : std::string());
  for (int i = 0; i < argc; ++i) add(out, "arg", argv[i]);
  char cwd[4096];
  add(out, "cwd", getcwd(cwd, sizeof cwd) ? cwd : "");
  for (int fd : fds) add(out, "fd", std::to_string(fd));
  const char* probe = std::getenv("MERVIK_STANDIN_PROBE");
  add(out, "probe", probe ? probe : "");
  add(out, "pid", std::to_string(getpid()));

  // Written aside and renamed, so that a reader never sees half a record.
  std::string part = std::string(record) + ".part";
  FILE* f = std::fopen(part.c_str(), "wb");
  if (f == nullptr) return 3;
  bool written = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  if (std::fclose(f) != 0 || !written || std::rename(part.c_str(), record) != 0) return 3;

  if (const char* hold = std::getenv("MERVIK_STANDIN_HOLD")) {
    for (int i = 0; i < 2000 && access(hold, F_OK) != 0; ++i) usleep(10000);  // at most 20 s
  }
  return 0;
}
