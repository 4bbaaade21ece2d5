/*
 * Lineages come from one atomic counter; the first is 1, never 0.
 */
#include "chat/ChatText.h"

#include <atomic>

quint64 ChatText::newLineage() {
    static std::atomic<quint64> last{0};
    return ++last;
}
