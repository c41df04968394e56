/*
 * Answers requests on the app scheme from memory. Registration ties the scheme to answer(), which
 * checks the origin and asks the asset server for the bytes; finish() then wraps them in a WebKit
 * response. A found file and a 404 both leave through finish(), so a request is completed once
 * either way.
 */
#include "app_scheme.h"

#include <memory>
#include <string>

#include "app_identity.h"
#include "gobject_ptr.h"

namespace vorla {

namespace {

constexpr std::string_view kNotFoundPage = "Not Found";

void finish(WebKitURISchemeRequest* request, std::string bytes, std::string_view content_type, guint status) {
  auto owned = std::make_unique<std::string>(std::move(bytes));
  const std::string* text = owned.get();
  // The GBytes takes the string over and deletes it with the last reference. `text` is read
  // beforehand because arguments are evaluated in no fixed order, and it stays valid below since
  // the stream holds its own reference to the bytes.
  GBytes* data = g_bytes_new_with_free_func(
      text->data(), text->size(), [](gpointer held) { delete static_cast<std::string*>(held); }, owned.release());
  GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(data));
  g_bytes_unref(data);
  GObjectPtr<WebKitURISchemeResponse> response(
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(text->size())));
  webkit_uri_scheme_response_set_status(response.get(), status, nullptr);
  const std::string type(content_type);
  webkit_uri_scheme_response_set_content_type(response.get(), type.c_str());
  // Also as a header, so that fetch() sees the type the way a server would send it.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Content-Type", type.c_str());
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

void answer(WebKitURISchemeRequest* request, gpointer data) {
  const auto& assets = *static_cast<const AssetServer*>(data);
  const char* path = webkit_uri_scheme_request_get_path(request);
  std::optional<Asset> asset;
  if (is_app_origin_uri(webkit_uri_scheme_request_get_uri(request))) asset = assets.serve(path ? path : "");
  // A real 404 rather than an error, so that fetch resolves instead of rejecting.
  if (!asset) return finish(request, std::string(kNotFoundPage), "text/plain; charset=utf-8", 404);
  finish(request, std::move(asset->bytes), asset->content_type, 200);
}

}  // namespace

void register_app_scheme(WebKitWebContext* context, const AssetServer& assets) {
  const std::string scheme(kAppScheme);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
  // The cast only satisfies gpointer: answer() reads the server as const.
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), answer, const_cast<AssetServer*>(&assets), nullptr);
}

}  // namespace vorla
