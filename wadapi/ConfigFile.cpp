/*
 * Parses "KEY = value" settings text and lists where the settings file may be found. Parsing walks
 * the text line by line, trims blanks and skips comments. It stops at the first bad line, keeping
 * the values gathered so far. Candidates come from the user's config folder, the folder of the
 * loaded library and the program's folder, in that order, each at most once.
 */
#include "ConfigFile.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

namespace wadapi {
namespace {

// CR counts as a blank, so files with CR LF endings parse like LF ones.
constexpr std::string_view Blanks = " \t\r";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string_view unquoted(std::string_view value) {
    // Strips one pair of quotes only when both ends have one: "\" a \"" gives " a ", while a lone
    // quote is kept as it is.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

std::string lineError(std::size_t number, std::string_view what) {
    return "line " + std::to_string(number) + ": " + std::string(what);
}

std::string folderOf(const std::filesystem::path& file) {
    std::error_code error;
    // Resolves links such as /proc/self/exe to the real file; on error the path is used as given.
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(file, error);
    return (error ? file : canonical).parent_path().string();
}

std::string userConfigFolder() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::string(xdg) + "/quorvane";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config/quorvane";
    return {};
}

std::string libraryFolder() {
    Dl_info info{};
    // dladdr on an address inside this code finds the shared object that holds it. Failure returns
    // an empty folder, which leaves this candidate out.
    if (dladdr(reinterpret_cast<const void*>(&configFileCandidates), &info) == 0 || !info.dli_fname)
        return {};
    return folderOf(info.dli_fname);
}

}  // namespace

ConfigFile parseConfigFile(std::string_view text, const std::function<bool(std::string_view)>& knownKey) {
    ConfigFile file;
    std::size_t number = 0;
    while (!text.empty()) {
        // Every line is counted, blank and comment ones too, so an error's number matches its line
        // in the file.
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            file.error = lineError(number, "expected KEY = value");
            return file;
        }
        // Splits at the first '=', so a value may itself contain '='.
        const std::string key(trimmed(line.substr(0, equals)));
        if (!knownKey(key)) {
            file.error = lineError(number, "unknown key \"" + key + "\"");
            return file;
        }
        // A repeated key keeps its last value.
        file.values.insert_or_assign(key, std::string(unquoted(trimmed(line.substr(equals + 1)))));
    }
    return file;
}

std::vector<std::string> configFileCandidates() {
    std::vector<std::string> candidates;
    auto add = [&candidates](const std::string& folder) {
        if (folder.empty()) return;
        const std::string file = folder + "/wadapi.conf";
        for (const std::string& known : candidates)
            if (known == file) return;
        candidates.push_back(file);
    };
    add(userConfigFolder());
    add(libraryFolder());
    add(folderOf("/proc/self/exe"));
    return candidates;
}

}  // namespace wadapi
