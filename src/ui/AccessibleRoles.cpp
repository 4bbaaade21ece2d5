/*
 * Tells Qt's accessibility layer how to present some of the program's own widgets. A factory,
 * installed once, chooses an interface by class name. A board gets a grouping that exposes only
 * its shown child widgets. The elided label reports its text as both name and value. The two
 * window classes get the Window role when they are top-level. For every other class the factory
 * returns nullptr, and Qt's own interfaces apply.
 */
#include "ui/AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

namespace {

// A widget whose hidden children are left out of the tree.
class ShownChildrenOnly : public QAccessibleWidget {
public:
    explicit ShownChildrenOnly(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Grouping) {}

    // childCount, child and indexOfChild all rebuild the same list, so their indices agree as long
    // as no child is shown or hidden between calls.
    int childCount() const override { return static_cast<int>(shownChildren().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = shownChildren();
        if (index < 0 || index >= shown.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(shown[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        // A child that is not a widget, or that is hidden, gives -1.
        return static_cast<int>(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> shownChildren() const {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children())
            if (auto* w = qobject_cast<QWidget*>(object); w && !w->isWindow() && !w->isHidden()) shown << w;
        return shown;
    }
};

// A line of text that changes as the game goes (the status line): named by
// its text, which it also offers as its value, so that a change of text
// reaches assistive technology as a value change.
class ChangingText : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ChangingText(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name || kind == QAccessible::Value) return label()->text();
        return QAccessibleWidget::text(kind);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Answering for the value interface lets assistive tools read the text through
        // currentValue.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return label()->text(); }
    void setCurrentValue(const QVariant&) override {}  // read only
    // No range applies to text, so the limits and step are empty variants.
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

QAccessibleInterface* OurWidgets(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String("CellBoard")) return new ShownChildrenOnly(widget);
    if (className == QLatin1String("ElidedLabel")) return new ChangingText(static_cast<QLabel*>(widget));
    // Embedded as a child of another widget, these classes keep Qt's default interface.
    if ((className == QLatin1String("EditorWindowBase") || className == QLatin1String("CalledWindow")) &&
        widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
    // The static local runs the lambda only on the first call, so the factory is installed once
    // however many widgets call this.
    static const bool installed = [] {
        QAccessible::installFactory(OurWidgets);
        return true;
    }();
    Q_UNUSED(installed);
}
