#include <cstdio>
#include <cstring>
#include <iostream>

#include "app/history_export.h"
#include "app/modMain.h"
#include "lumora_version.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("Lumora %s\n", lumora::kVersionText);
      return 0;
    }
  }
  // The export needs no window and no display, and runs beside a running Lumora.
  if (const auto status = lumora::run_export_command(argc, argv, std::cout, std::cerr))
    return *status;
  return lumora::Main(argc, argv);
}
