#pragma once

#include <optional>
#include <string>
#include <variant>

#include "client_error.h"
#include "request.h"

namespace vorla::http {

// A chain follows at most this many redirects; the next one fails the call.
inline constexpr int kMaxRedirects = 9;

// The answer ends the chain: it is the final response.
struct FinalAnswer {};

using RedirectStep = std::variant<FinalAnswer, HttpRequest, ClientError>;

// What follows an answer with `status` and the first location header to `answered`, the
// request that `redirects_followed` earlier redirects led to: the answer stands, the next
// request of the chain, or the error that ends the call.
RedirectStep next_redirect_step(const HttpRequest& answered, long status, const std::optional<std::string>& location,
                                int redirects_followed);

}  // namespace vorla::http
