// libFuzzer target for card files: any bytes are read as a card file; what
// reads as a card must save and read back as the same 25 texts, and fit the
// recovery files' numbers file unchanged too.

#include "FuzzCheck.h"
#include "storage/CardFile.h"
#include "storage/RecoveryFormat.h"
#include "textio/TextFile.h"
#include "textio/Windows1252.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Loaded<Grid<QString>> loaded = ParseCardFile(bytes);
    if (!loaded.ok()) {
        FUZZ_CHECK(!loaded.error.isEmpty());
        return 0;
    }
    const Loaded<QByteArray> saved = CardFileBytes(*loaded.value);
    FUZZ_CHECK(saved.ok());
    const Loaded<Grid<QString>> again = ParseCardFile(*saved.value);
    FUZZ_CHECK(again.ok() && *again.value == *loaded.value);
    FUZZ_CHECK(CardFileBytes(*again.value).value == saved.value);

    const QString numbersFile = windows1252::decode(textfile::lineFileBytes(numbersFileLines(*loaded.value)));
    const Loaded<Grid<QString>> recovered = readNumbersFile(numbersFile);
    FUZZ_CHECK(recovered.ok() && *recovered.value == *loaded.value);
    return 0;
}
