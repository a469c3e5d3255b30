#include <cstdio>
#include <cstring>

#include "app/modMain.h"
#include "lumora_version.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("Lumora %s\n", lumora::kVersionText);
      return 0;
    }
  }
  return lumora::Main(argc, argv);
}
