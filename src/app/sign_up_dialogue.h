#pragma once

#include <optional>
#include <string>

namespace lumora {

// The texts of the online-reporting sign-up dialogue. Lines are broken with "\n", the way
// Qt's boxes break them.

// The vendor web site named in the dialogue: the host of the report address
// (web_URL_authenticate), which the administrator sets. An address without a scheme is read
// as the browser will be given it, with "http://" in front. Nothing when the address is
// empty or names no host.
std::optional<std::string> vendor_site_host(const std::string& report_address);

extern const char* const kSignUpPrompt;
extern const char* const kSignUpInvalidAddress;
extern const char* const kSignUpFailed;
// The box shown while the service is asked for an account.
extern const char* const kSignUpWaiting;

// The question whether the terms of use are accepted.
std::string sign_up_terms_question(const std::optional<std::string>& host);
// The outcome of a sign-up that gave an account, naming the address the user typed.
std::string sign_up_success(const std::optional<std::string>& host, const std::string& email);

}  // namespace lumora
