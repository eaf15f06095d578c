// Writes its arguments, NUL-terminated, to $QXM_RECORD_FILE and exits with $QXM_RECORD_EXIT.
// The file appears complete or not at all (written aside, then renamed).
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv) {
  if (const char *out = std::getenv("QXM_RECORD_FILE")) {
    const std::string temp = std::string(out) + ".part";
    if (std::FILE *f = std::fopen(temp.c_str(), "wb")) {
      for (int i = 0; i < argc; ++i)
        std::fwrite(argv[i], 1, std::string(argv[i]).size() + 1, f);
      std::fclose(f);
      std::rename(temp.c_str(), out);
    }
  }
  const char *code = std::getenv("QXM_RECORD_EXIT");
  return code ? std::atoi(code) : 0;
}
