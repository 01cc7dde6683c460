/*
 * Tests for a connection with one blocking HEAD request on its own easy handle, apart from
 * CurlTransport's multi handle, whose global set-up it shares. The settings can decide the answer
 * without any request, and forceOffline is asked first.
 */
#include "platform/web/InternetProbe.h"

#include <curl/curl.h>

#include "platform/web/CurlTransport.h"

namespace platform {
namespace {

size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

}  // namespace

bool InternetProbe::Check(int32_t timeoutSeconds) {
    if (_settings.forceOffline) return false;
    if (_settings.address.empty()) return true;
    CurlTransport::EnsureGlobalInit();
    CURL* easy = curl_easy_init();
    if (!easy) return false;
    // A timeout of 0 would mean no limit to libcurl, so 0 and negative values become 3 seconds.
    const long limit = timeoutSeconds > 0 ? timeoutSeconds : 3;
    curl_easy_setopt(easy, CURLOPT_URL, _settings.address.c_str());
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, CurlTransport::maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, limit);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Discard);
    const CURLcode code = curl_easy_perform(easy);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(easy);
    // Redirects are followed first, so the status is the final one: 204 counts as connected, 404
    // does not.
    return code == CURLE_OK && status > 0 && status < 400;
}

}  // namespace platform
