#pragma once
// The program's message boxes: titled with the program's name (the window a
// box belongs to is clear from its parent), with the icon that says what
// kind of message it is.

#include <QMessageBox>

// Shows a modal box over `parent` and waits until the player closes it.
// `detail`, when given, is shown below the text.
void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                 const QString& detail = QString());
