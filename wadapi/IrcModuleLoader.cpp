#include "IrcModuleLoader.h"

#include "IrcModule.h"

#include <dlfcn.h>

#include <string_view>

namespace wadapi {
namespace {

// The folder of the file this code was loaded from (libwadapi.so), with its
// trailing slash; empty when it cannot be told.
std::string ownFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&ownFolder), &info) == 0 || !info.dli_fname)
        return {};
    const std::string_view path = info.dli_fname;
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string dlProblem() {
    const char* problem = dlerror();
    return problem ? problem : "unknown reason";
}

// Loads the module once; it stays loaded, as its rooms and their threads may
// outlive any one link. Only ever the file beside this library, by its full
// path, so no search path chooses what is loaded.
IrcModuleEntry loadEntry(std::string& error) {
    static IrcModuleEntry entry = nullptr;
    if (entry) return entry;
    const std::string failed = std::string("the IRC room module ") + IrcModuleFileName + " could not be loaded: ";
    const std::string folder = ownFolder();
    if (folder.empty()) {
        error = failed + "the folder of the chat library is unknown";
        return nullptr;
    }
    void* module = dlopen((folder + IrcModuleFileName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        error = failed + dlProblem();
        return nullptr;
    }
    void* symbol = dlsym(module, IrcModuleEntryName);
    if (!symbol) {
        error = failed + dlProblem();
        dlclose(module);
        return nullptr;
    }
    entry = reinterpret_cast<IrcModuleEntry>(symbol);
    return entry;
}

}  // namespace

std::unique_ptr<Room> openIrcRoomModule(const IrcSettings& settings, bool echo, std::string& error) {
    const IrcModuleEntry entry = loadEntry(error);
    return entry ? std::unique_ptr<Room>(entry(&settings, echo, &error)) : nullptr;
}

}  // namespace wadapi
