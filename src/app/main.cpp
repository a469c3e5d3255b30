#include <cstdio>
#include <cstring>

#include "lumora_version.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("Lumora %s\n", lumora::kVersionText);
      return 0;
    }
  }
  std::printf("Lumora %s\nThe desktop program is not built yet; try --version.\n", lumora::kVersionText);
  return 0;
}
