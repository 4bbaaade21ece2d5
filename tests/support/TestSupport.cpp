// Anchors the support library; the helpers themselves are header-only.
#include "support/FakeChat.h"
#include "support/FakeTimers.h"
#include "support/QtTextPrinting.h"
#include "support/TempFolder.h"
