#pragma once
// Status texts to report in turn, one per operation, then "0" for ever after:
// lets a test make the library answer "busy" or "register again" on cue.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wadapi {

class StatusScript {
public:
    StatusScript() = default;
    // Comma-separated texts; blanks around each are dropped, an empty entry
    // stays an empty status.
    explicit StatusScript(std::string_view commaSeparated);

    std::string_view next();

private:
    std::vector<std::string> statuses_;
    std::size_t next_ = 0;
};

}  // namespace wadapi
