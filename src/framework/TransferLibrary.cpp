#include "framework/private/TransferLibrary.h"

#include <dlfcn.h>

#include <map>
#include <optional>
#include <string>

#include "framework/Seams.h"

namespace fw::transfer {

namespace {

struct Library {
  Functions functions;
  bool setUp = false;
};

// The library's functions, or nothing where the file cannot be loaded or is not libcurl.
std::optional<Functions> Open(const std::string& file) {
  // Local: its symbols, and those of the libraries it brings, stay out of the lookups of
  // everything loaded later. Lazy: what the client never calls is never bound.
  void* library = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) return std::nullopt;
  Functions functions;
  bool complete = true;
#define VELLORAN_TRANSFER_RESOLVE(name)                                                               \
  functions.name = reinterpret_cast<decltype(functions.name)>(dlsym(library, "curl_" #name)); \
  complete = complete && functions.name != nullptr;
  VELLORAN_TRANSFER_FUNCTIONS(VELLORAN_TRANSFER_RESOLVE)
#undef VELLORAN_TRANSFER_RESOLVE
  if (!complete) {
    dlclose(library);  // not libcurl, or not one this client can use: nothing of it ran
    return std::nullopt;
  }
  return functions;
}

}  // namespace

Functions* Load() {
  static std::map<std::string, Library> loaded;
  // libcurl's soname has been 4 since 2006.
  const std::string file = seams().transferLibrary.value_or("libcurl.so.4");
  auto known = loaded.find(file);
  if (known == loaded.end()) {
    std::optional<Functions> functions = Open(file);
    if (!functions) return nullptr;
    known = loaded.emplace(file, Library{*functions}).first;
  }
  // Never unloaded once opened: a set-up, even one that failed part-way, may leave handlers
  // behind in the libraries it brought (TLS) that run until the process ends. A set-up that
  // failed is tried again at the next request, on the library already loaded.
  Library& library = known->second;
  if (!library.setUp) library.setUp = library.functions.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return library.setUp ? &library.functions : nullptr;
}

}  // namespace fw::transfer
