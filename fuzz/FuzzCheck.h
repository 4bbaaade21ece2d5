#pragma once
// What the file fuzzers share: a check that aborts (so libFuzzer keeps the
// input) with a line saying what did not hold, and a scratch folder in memory
// for the readers that take a folder.

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                          \
    do {                                                                               \
        if (!(condition)) {                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                              \
        }                                                                              \
    } while (false)

// A folder on a memory file system when there is one, so the writers' syncs
// cost nothing.
inline QTemporaryDir& scratchFolder() {
    static QTemporaryDir folder(QTemporaryDir(QStringLiteral("/dev/shm/quorvane-fuzz-XXXXXX")).isValid()
                                    ? QStringLiteral("/dev/shm/quorvane-fuzz-XXXXXX")
                                    : QStringLiteral("quorvane-fuzz-XXXXXX"));
    return folder;
}
