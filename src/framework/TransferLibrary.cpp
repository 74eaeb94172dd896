#include "framework/private/TransferLibrary.h"

#include <dlfcn.h>

#include <map>

namespace fw::transfer {

std::string& LibraryFile() {
  // libcurl's soname has been 4 since 2006.
  static std::string file = "libcurl.so.4";
  return file;
}

Functions* Load() {
  static std::map<std::string, Functions> loaded;
  const std::string file = LibraryFile();
  if (auto known = loaded.find(file); known != loaded.end()) return &known->second;
  // Local: its symbols, and those of the libraries it brings, stay out of the lookups of
  // everything loaded later. Lazy: what the client never calls is never bound.
  void* library = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  Functions functions;
  bool complete = true;
#define VELLORAN_TRANSFER_RESOLVE(name)                                                               \
  functions.name = reinterpret_cast<decltype(functions.name)>(dlsym(library, "curl_" #name)); \
  complete = complete && functions.name != nullptr;
  VELLORAN_TRANSFER_FUNCTIONS(VELLORAN_TRANSFER_RESOLVE)
#undef VELLORAN_TRANSFER_RESOLVE
  if (!complete) {
    dlclose(library);  // not libcurl, or not one this client can use: nothing of it ran
    return nullptr;
  }
  // Never unloaded once set up: libcurl's set-up leaves handlers behind in the libraries it
  // brought (TLS) that run until the process ends.
  if (functions.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
  return &loaded.emplace(file, functions).first->second;
}

}  // namespace fw::transfer
