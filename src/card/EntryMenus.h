#pragma once
// The five pop-up menus of hand entry, one per column, with 15 items each
// (item k of column c is the column's k-th number, "01".."75"). Each item can
// be hidden (its number is on the card) and each menu can be switched off
// (after a registration).

#include <QObject>
#include <QString>

#include <array>

class EntryMenus : public QObject {
    Q_OBJECT
public:
    static constexpr int Columns = 5;
    static constexpr int Items = 15;

    explicit EntryMenus(QObject* parent = nullptr);

    // Caption of item k (1..15) of column c (0..4): "01".."75".
    static QString caption(int column, int item);

    bool isVisible(int column, int item) const { return visible_[column][item - 1]; }
    void setVisible(int column, int item, bool visible);
    void showAll();

    bool isEnabled(int column) const { return enabled_[column]; }
    void setEnabled(int column, bool enabled);
    void setAllEnabled(bool enabled);

signals:
    void changed();

private:
    std::array<std::array<bool, Items>, Columns> visible_;
    std::array<bool, Columns> enabled_;
};
