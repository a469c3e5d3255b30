#pragma once

// The hive files: the text encodings, the hive model with its parser and writer, and the file
// with its lock, cache and damaged copy.
#include "persistence/hive_file.h"
#include "persistence/hive_model.h"
#include "persistence/hive_text.h"
