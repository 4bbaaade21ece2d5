#pragma once
// Where controls stand relative to each other, in their window's
// coordinates: the arrangement the windows keep whatever the font or scale.

#include "ui/Mnemonics.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRect>
#include <QWidget>

#include <optional>

namespace uitest {

inline QRect InWindow(const QWidget* widget) {
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

inline bool LeftOf(const QWidget* a, const QWidget* b) { return InWindow(a).right() < InWindow(b).left(); }
inline bool Above(const QWidget* a, const QWidget* b) { return InWindow(a).bottom() < InWindow(b).top(); }

// The caption a player sees (the mnemonic's "&" only underlines a letter):
// labels, buttons and frames have one; text boxes and selectors don't.
inline std::optional<QString> VisibleCaption(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) return WithoutMnemonic(label->text());
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return WithoutMnemonic(button->text());
    if (auto* frame = qobject_cast<const QGroupBox*>(widget)) return WithoutMnemonic(frame->title());
    return std::nullopt;
}

}  // namespace uitest
