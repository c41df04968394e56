#pragma once

#include "command_result.h"
#include "http_options.h"
#include "request.h"

namespace vorla::http {

// Sends the request, follows the redirects of its answers, reads the final body whatever
// its status, and answers with that body decoded to text, or with the error text.
CommandResult fetch_text(HttpRequest request, const HttpOptions& options);

}  // namespace vorla::http
