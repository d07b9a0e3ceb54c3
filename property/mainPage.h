#ifndef MAINPAGE_H
#define MAINPAGE_H

#include "property/PropertyBase.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVariant>

class CMyMdiSubWindow;
class CWenZi;
class CSealBase;
class QGraphicsItem;
class QKeyEvent;

// One node of the element tree: the seal it belongs to (for a group's member, the
// member), the page that shows it and the element (a pointer into the live item).
class MyTreeWidgetItem : public QObject, public QTreeWidgetItem
{
    Q_OBJECT
public:
    MyTreeWidgetItem(CSealBase *seal, const QStringList &strings, int type = QTreeWidgetItem::Type);

    void setProperty(QVariant page, QVariant value);
    CSealBase *getSeal() const { return m_pSeal; }
    QColor textColor() const { return m_textColor; }
    // The Property_Page value and the element pointer.
    QVariant page() const { return m_page; }
    QVariant value() const { return m_value; }

private:
    CSealBase *m_pSeal;
    QColor m_textColor;
    QVariant m_page;
    QVariant m_value;
};

// The tree control of the element tree page: 16-pixel icons, one hidden-header column,
// drawn branch lines. Return and Enter on the current node report it as opened.
class MyTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit MyTreeWidget(QWidget *parent = nullptr);

signals:
    void itemOpened(QTreeWidgetItem *item, int column);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QFont m_font;
};

// Page 0 of the property window: the selected item and its elements as a tree. A double
// or right click on a node, or Return on it, asks the window to show the node's page with
// its element.
// Rebuilt on every window reset; keeps the base's empty protocol.
class mainPage : public PropertyBase
{
    Q_OBJECT
public:
    explicit mainPage(QWidget *parent = nullptr);

    // Rebuilds the tree from the window's single selected item (empty for none).
    void OnSubWindowActivated(CMyMdiSubWindow *window);
    // The seal of the node last double- or right-clicked; null after every rebuild.
    CSealBase *getCurSeal() const { return m_pCurSeal; }
    void forgetElements() override;
    MyTreeWidget *treeWidget() const { return m_pTree; }

    void addSealtoTreeWidget(QGraphicsItem *item);
    MyTreeWidgetItem *createItem(CSealBase *seal, QString label, Property_Page page, QVariant value);

signals:
    void ShowPropertyPage(Property_Page pageStyle, QVariant qv);

public slots:
    void OnItemDoubleClicked(QTreeWidgetItem *pItem, int col);
    void processTreeRightClick(QPoint pos);

private:
    // Adds a top-level node for page and value, with the icon of that name.
    MyTreeWidgetItem *addTopNode(CSealBase *seal, const QString &label, Property_Page page, const QVariant &value,
                                 const char *icon);
    // Adds a node for page and value under parent, with the icon of that name.
    void addChild(MyTreeWidgetItem *parent, CSealBase *seal, const QString &label, Property_Page page,
                  const QVariant &value, const QString &icon);
    // Adds the node of one text run, labelled with its text.
    void addRunChild(MyTreeWidgetItem *parent, CSealBase *seal, CWenZi *run, const QString &icon);

    PropertyTitle *m_pTitle;
    MyTreeWidget *m_pTree;
    CSealBase *m_pCurSeal;
};

#endif
