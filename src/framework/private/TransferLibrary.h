// libcurl, loaded when the HTTP client first needs it rather than linked. Linking it would load
// it and the many libraries it needs itself (TLS, LDAP, SSH, RTMP, HTTP/2...) at every start of
// the program, and relocate them, for an update check that most runs never make. The client
// calls libcurl through the table of functions below, resolved from the library at its first
// request; libcurl's header still gives the types and constants.
#pragma once
#include <curl/curl.h>

namespace fw::transfer {

// Each function of libcurl the client calls, by its name without "curl_".
#define VELLORAN_TRANSFER_FUNCTIONS(F)                                                                  \
  F(global_init) F(free) F(slist_append) F(slist_free_all) F(url) F(url_set) F(url_get) F(url_cleanup) \
  F(easy_init) F(easy_setopt) F(easy_getinfo) F(easy_cleanup) F(multi_init) F(multi_setopt)           \
  F(multi_add_handle) F(multi_remove_handle) F(multi_socket_action) F(multi_info_read) F(multi_cleanup)

struct Functions {
#define VELLORAN_TRANSFER_DECLARE(name) decltype(&curl_##name) name = nullptr;
  VELLORAN_TRANSFER_FUNCTIONS(VELLORAN_TRANSFER_DECLARE)
#undef VELLORAN_TRANSFER_DECLARE
};

// libcurl's functions, from its soname (or the file the seams name), loaded and set up
// (curl_global_init) at the first call and kept for the rest of the process; nullptr when the
// file cannot be loaded or lacks one of the functions, and then tried afresh at the next call,
// or when it cannot be set up, which the next call tries again on the library already loaded.
// Each file is loaded once: a socket keeps the table it was given for its whole life.
Functions* Load();

}  // namespace fw::transfer
