#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "report/dodata_request.h"

namespace lumora::report {

// A statement parameter; the stores bind each one, never paste it into the text.
using SqlValue = std::variant<std::int64_t, std::string>;

// The twelve parameters of the statement that stores a day, in its order.
std::vector<SqlValue> day_parameters(const UsageDay& day, const std::string& received_at);

}  // namespace lumora::report
