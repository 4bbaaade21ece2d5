#pragma once
// The settings file "wadapi.conf": one "KEY = value" per line, with the
// same keys as the environment variables, so a desktop player need not set
// any. Blank lines and lines starting with '#' are skipped; a value may be
// put in double quotes to keep blanks at its ends.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wadapi {

struct ConfigFile {
    std::map<std::string, std::string> values;
    std::string error;  // the first bad line, e.g. "line 3: expected KEY = value"
};

// knownKey says which keys the file may hold; any other is an error, so a
// misspelt key is reported rather than silently ignored.
ConfigFile parseConfigFile(std::string_view text, const std::function<bool(std::string_view)>& knownKey);

// Where the file is looked for, the first found winning for each key:
// $XDG_CONFIG_HOME/quorvane/ (or ~/.config/quorvane/), then the folder of
// this library, then the folder of the program.
std::vector<std::string> configFileCandidates();

}  // namespace wadapi
