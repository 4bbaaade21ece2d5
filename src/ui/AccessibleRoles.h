#pragma once
// What the accessibility interface makes of our own widget classes: the
// editor and called-numbers windows are windows (a plain QWidget would be
// a "filler"), and a board of cells lists only the cells on show, so the
// hidden line overlays lying over the card stay out of a screen reader's way;
// a changing line of text (the status line) reports its changes as values.

// Installs the rules once; every class they concern calls it as it is made.
void InstallAccessibleRoles();
