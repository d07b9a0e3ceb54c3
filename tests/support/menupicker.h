#ifndef MENUPICKER_H
#define MENUPICKER_H

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>

// Picks an entry of the next real popup menu with the keyboard, as a person does: Down
// until the entry is the active one, then Return (Escape when it never becomes active).
// Runs from a timer while the menu's own loop runs.
class MenuPicker : public QObject
{
public:
    explicit MenuPicker(QAction *entry) : entry(entry)
    {
        connect(&timer, &QTimer::timeout, this, &MenuPicker::poll);
        timer.start(5);
    }
    int menusSeen = 0;

private:
    void poll()
    {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        ++menusSeen;
        for (int i = 0; i <= menu->actions().size() && menu->activeAction() != entry; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, menu->activeAction() == entry ? Qt::Key_Return : Qt::Key_Escape);
    }

    QPointer<QAction> entry;
    QTimer timer;
};

#endif // MENUPICKER_H
