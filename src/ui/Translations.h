#pragma once

class QCoreApplication;

// Puts the program's texts, and Qt's own (dialog buttons, the file dialog),
// into the first language of the desktop's list that the program speaks.
// What goes into the chat is never among them.
void LoadTranslations(QCoreApplication& app);
