#include "ui/menus.h"

#include <QGuiApplication>
#include <QHash>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace tonalmatic {

void buildMenus(QMenuBar *bar, std::span<const MenuSpec> entries) {
    // Menus keep the desktop's colours, not the window's black.
    QPalette desktop = QGuiApplication::palette();
    desktop.setResolveMask(~QPalette::ResolveMask(0)); // every role set, none inherited
    bar->setPalette(desktop);
    bar->setAutoFillBackground(true);
    QHash<QByteArray, QMenu *> menus;
    const auto isMenu = [&](const MenuSpec &entry) {
        return std::any_of(entries.begin(), entries.end(), [&](const MenuSpec &other) {
            return other.menu && qstrcmp(other.menu, entry.name) == 0;
        });
    };
    for (const MenuSpec &entry : entries) {
        QAction *action = nullptr;
        if (isMenu(entry)) {
            QMenu *menu = bar->addMenu(entry.caption);
            menu->setObjectName(QString::fromLatin1(entry.name));
            menus.insert(entry.name, menu);
            action = menu->menuAction();
        } else if (!entry.menu) {
            action = bar->addAction(entry.caption);
        } else if (entry.caption.isEmpty()) {
            action = menus.value(entry.menu)->addSeparator();
        } else {
            action = menus.value(entry.menu)->addAction(entry.caption);
        }
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setCheckable(entry.checkable);
        if (entry.action)
            QObject::connect(action, &QAction::triggered, bar, entry.action);
    }
}

void missingControl(const QWidget *window, const char *name, const char *kind) {
    const QObject *named = window->findChild<QObject *>(QString::fromLatin1(name));
    const QByteArray windowName = window->objectName().isEmpty()
                                      ? QByteArray(window->metaObject()->className())
                                      : window->objectName().toUtf8();
    if (named)
        qFatal("Window %s: control %s is a %s, not a %s", windowName.constData(), name,
               named->metaObject()->className(), kind);
    qFatal("Window %s has no control named %s (looked up as a %s)", windowName.constData(), name,
           kind);
}

} // namespace tonalmatic
