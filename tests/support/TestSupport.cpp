// Anchors the support library; the helpers themselves are header-only.
#include "support/FakeEventPump.h"
#include "support/TempFolder.h"
