#pragma once
// The program's icon for its windows and About box, built into the program.

#include <QIcon>

QIcon ProgramIcon();
