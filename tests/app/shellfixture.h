#ifndef SHELLFIXTURE_H
#define SHELLFIXTURE_H

#include "app/MainWindow.h"
#include "document/CMyMdiSubWindow.h"
#include "seals/CShuiPXSeal.h"
#include "seals/CZhuHeSeal.h"

#include <QGraphicsItem>
#include <QTest>
#include <QList>

// Small helpers shared by the shell tests: items put straight on a document's page.
inline CShuiPXSeal *lineAt(double x, double y)
{
    auto *line = new CShuiPXSeal();
    line->SetCenterPt(QPointF(x, y));
    return line;
}

inline void putOnPage(CMyMdiSubWindow *window, QList<QGraphicsItem *> items)
{
    window->getView()->addSealItems(items);
}

inline CZhuHeSeal *groupOf(CShuiPXSeal *a, CShuiPXSeal *b)
{
    auto *group = new CZhuHeSeal(nullptr);
    group->addToGroup({a, b});
    return group;
}

inline void selectOnly(CMyMdiSubWindow *window, QList<QGraphicsItem *> items)
{
    window->getView()->getScene()->clearSelection();
    for (QGraphicsItem *item : items)
        item->setSelected(true);
}

// A main window on screen: the document area activates its windows only while shown.
class ShownMainWindow : public MainWindow
{
public:
    ShownMainWindow()
    {
        show();
        exposed = QTest::qWaitForWindowExposed(this);
    }
    bool exposed = false;
};

#endif // SHELLFIXTURE_H
