#pragma once
// An editable game selector of the main window ("Bingo Game:",
// "JackPot Game:"): its list holds the store's game names by position, its
// text is what the win checker compares. Mirrors the model's names, text and
// enabled flag, and reports the player's choice of an item and typing.

#include <QComboBox>

class QStringListModel;

// The selectors' "nothing chosen" text is a fixed value in the models, which
// they compare; the player reads it in their own language.
QString ShownSelectorText(const QString& modelText);
QString ModelSelectorText(const QString& shownText);

class GameSelector : public QComboBox {
    Q_OBJECT
public:
    GameSelector(const QString& objectName, const QString& accessibleName, QWidget* parent);

    // Shows the model's values; touches only what differs and reports nothing.
    void mirror(const QStringList& names, const QString& text, bool enabled);

signals:
    void itemChosen(int position);
    void textTyped(const QString& text);

private:
    // The list's items: a plain list of names shared with the model's own,
    // rather than the item objects of QComboBox's default model, which
    // take a few hundred bytes a game in a large store.
    QStringListModel* names_;
};
