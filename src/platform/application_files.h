#pragma once

#include <string_view>

namespace lumora {

// The usage database the program writes, and the empty template it is first made from; both
// lie in the application folder.
inline constexpr std::string_view kLiveDatabaseName = "lme.lml";
inline constexpr std::string_view kTemplateDatabaseName = "lme.lmt";

}  // namespace lumora
