#include "calpanel/vcl/qt/QuickAccessible.h"

#include <QtQml/qqml.h>

#include <QAccessibleObject>
#include <QQuickWindow>

#include "calpanel/vcl/qt/AccessibleCalendar.h"
#include "calpanel/vcl/qt/QuickHost.h"

namespace vcl {

namespace {

// The item of a control with an accessible table, placed in Qt Quick's tree: its parent is the
// nearest accessible item above it, or the window.
class TQuickItemHost : public QAccessibleObject {
 public:
  explicit TQuickItemHost(TQuickHostItem* item) : QAccessibleObject(item) {}
  TQuickHostItem* Item() const { return static_cast<TQuickHostItem*>(object()); }
  TWinControl* Control() const { return Item()->Control(); }
  bool Focused() const { return Item()->hasActiveFocus(); }
  QPoint Global(QPoint client) const { return Item()->mapToGlobal(QPointF(client)).toPoint(); }

  QWindow* window() const override { return Item()->window(); }
  QAccessibleInterface* parent() const override {
    for (QQuickItem* above = Item()->parentItem(); above; above = above->parentItem())
      if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(above))
        return accessible;
    return Item()->window() ? QAccessible::queryAccessibleInterface(Item()->window()) : nullptr;
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QRect rect() const override {
    return QRect(Global({0, 0}), QSize(qRound(Item()->width()), qRound(Item()->height())));
  }
  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = Item()->activeFocusOnTab();
    state.focused = Focused();
    state.invisible = !Item()->isVisible();
    state.disabled = !Item()->isEnabled();
    return state;
  }
  QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* item = qobject_cast<TQuickHostItem*>(object);
  if (!item || !item->Control() || !item->Control()->GetAccessibleTable()) return nullptr;
  return new TAccessibleCalendar<TQuickItemHost>(item);
}

}  // namespace

void ShowAccessibleTable(TQuickHostItem& item) {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
  // Qt Quick lists an item in its accessible tree once the item has its Accessible attached
  // object. The type is QtQuick's, found by its name: it is known once QtQuick is imported, as
  // the module CalendarPanel does.
  const QMetaObject* accessible = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
  if (!accessible) return;
  if (QObject* attached = qmlAttachedPropertiesObject(
          &item, qmlAttachedPropertiesFunction(&item, accessible), true))
    attached->setProperty("role", QAccessible::Table);
}

}  // namespace vcl
