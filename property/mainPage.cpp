#include "property/mainPage.h"

#include "core/CBianMa.h"
#include "core/CSealBase.h"
#include "core/CWenZi.h"
#include "core/CZhuanLun.h"
#include "document/CMyMdiSubWindow.h"
#include "seals/CZhuHeSeal.h"

#include <QBrush>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

const QString kIconFolder = QStringLiteral(":/propertyWin/rc/propertyWin/");

// A null run and an empty text look alike in the tree. The translation context is spelled out
// because a free function has no tr of its own; it matches the one mainPage's tr uses.
QString runLabel(const CWenZi *run)
{
    if (!run || run->strText.isEmpty())
        return QCoreApplication::translate("mainPage", "无");
    return run->strText;
}

// Which child nodes a seal's node has: those of a name seal (frame, first run, emblem,
// pattern lines, code) or the full set of the other seals.
enum Children { NameSet, FullSet };

// The node of a kind of seal: it holds the seal's first run and shows the kind's label.
// The kind's numbers are first to last and alsoFirst to alsoLast.
struct SealNodeKind
{
    const char *label;
    const char *icon;
    Children children;
    int first;
    int last;
    int alsoFirst;
    int alsoLast;
};

// The ranges here and in kItemNodeKinds do not overlap, so row order does not matter; together
// they cover kinds 1 to 40. A row without a second range uses 0 to -1, which no number satisfies.
// Labels are only marked for translation here and translated when a node is built.
const SealNodeKind kSealNodeKinds[] = {
    {QT_TRANSLATE_NOOP("mainPage", "人名印章"), "nameSeal.png", NameSet, 1, 10, 0, -1},
    {QT_TRANSLATE_NOOP("mainPage", "三角形印章"), "TrianglSeal.png", FullSet, 11, 11, 33, 33},
    {QT_TRANSLATE_NOOP("mainPage", "棱形印章"), "lengSeal.png", FullSet, 12, 12, 34, 34},
    {QT_TRANSLATE_NOOP("mainPage", "方形印章"), "FangSeal.png", FullSet, 13, 16, 30, 32},
    {QT_TRANSLATE_NOOP("mainPage", "圆形印章"), "yuanSeal.png", FullSet, 17, 24, 29, 29},
};

// The node of a drawing item of kinds first to last: it holds the item and shows the
// label, or with none (the stand-alone texts) the item's first run.
struct ItemNodeKind
{
    int first;
    int last;
    const char *label;
    const char *icon;
    Property_Page page;
};

const ItemNodeKind kItemNodeKinds[] = {
    {25, 25, QT_TRANSLATE_NOOP("mainPage", "水平线"), "shuiPingXian.png", PAGE_HORIZ_LINE},
    {26, 26, QT_TRANSLATE_NOOP("mainPage", "垂直线"), "chuixian.png", PAGE_VER_LINE},
    {27, 27, QT_TRANSLATE_NOOP("mainPage", "斜  线"), "xiexian.png", PAGE_RENYI_LINE},
    {28, 28, QT_TRANSLATE_NOOP("mainPage", "弧  线"), "arc.png", PAGE_HU_LINE},
    {35, 37, nullptr, "WenZi.png", PAGE_SINGLE_WENZI},
    {38, 38, QT_TRANSLATE_NOOP("mainPage", "五  星"), "image.png", PAGE_STAR},
    {39, 39, QT_TRANSLATE_NOOP("mainPage", "表  格"), "table.png", PAGE_TABLE},
    {40, 40, QT_TRANSLATE_NOOP("mainPage", "图  符"), "image.png", PAGE_IMAGE_SEAL},
};

// Kind 33 misses the triangle row's first range, 11 to 11, but matches its second, 33 to 33. Kind
// 25 matches no row and gives null, which sends the caller on to itemNodeKind.
const SealNodeKind *sealNodeKind(int kind)
{
    for (const SealNodeKind &node : kSealNodeKinds) {
        if ((kind >= node.first && kind <= node.last) || (kind >= node.alsoFirst && kind <= node.alsoLast))
            return &node;
    }
    return nullptr;
}

// Kind 36 falls within 35 to 37 and gives the stand-alone text row; a number outside the table
// gives null.
const ItemNodeKind *itemNodeKind(int kind)
{
    for (const ItemNodeKind &node : kItemNodeKinds) {
        if (kind >= node.first && kind <= node.last)
            return &node;
    }
    return nullptr;
}

} // namespace

// The QObject side gets no parent, so the tree is the sole owner once the node is added. The seal
// is merely referred to.
MyTreeWidgetItem::MyTreeWidgetItem(CSealBase *seal, const QStringList &strings, int type)
    : QObject(nullptr)
    , QTreeWidgetItem(strings, type)
    , m_pSeal(seal)
    , m_textColor(0, 128, 255)
{
    setForeground(0, QBrush(m_textColor, Qt::SolidPattern));
}

// Hides QObject's method of the same name. The type held in value has to suit the page: a seal,
// run, band or code pointer.
void MyTreeWidgetItem::setProperty(QVariant page, QVariant value)
{
    m_page = page;
    m_value = value;
}

MyTreeWidget::MyTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    setIconSize(QSize(16, 16));
    setColumnCount(1);
    setHeaderHidden(true);
    // A branch with children and siblings also matches the first rule, so the open and closed
    // rules set border-image to none; otherwise the connecting line would be drawn together with
    // the marker.
    setStyleSheet(QStringLiteral(
        "QTreeView::branch:has-siblings{border-image: url(:/propertyWin/rc/propertyWin/vline.png)}"
        "QTreeView::branch:has-siblings:adjoins-item{border-image: url(:/propertyWin/rc/propertyWin/more.png)}"
        "QTreeView::branch:!has-children:!has-siblings:adjoins-item{border-image: url(:/propertyWin/rc/propertyWin/end.png)}"
        "QTreeView::branch:has-children:!has-siblings:closed,"
        "QTreeView::branch:closed:has-children:has-siblings{border-image: none; image: url(:/propertyWin/rc/propertyWin/close.png)}"
        "QTreeView::branch:open:has-children:!has-siblings,"
        "QTreeView::branch:open:has-children:has-siblings{border-image: none; image: url(:/propertyWin/rc/propertyWin/open.png)}"
        "QTreeView::item:!selected,hover{background-color: rgb(255, 255,255)}"));
    m_font = font();
    m_font.setFamily(QStringLiteral("Mongolian Baiti"));
    setFont(m_font);
}

void MyTreeWidget::keyPressEvent(QKeyEvent *event)
{
    // The view's own handling only reports the node activated and passes the key on to
    // the window.
    const bool open = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (open && currentItem() && state() != EditingState) {
        event->accept();
        emit itemOpened(currentItem(), currentColumn());
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

mainPage::mainPage(QWidget *parent)
    : PropertyBase(parent)
    , m_pTitle(new PropertyTitle(this))
    , m_pTree(new MyTreeWidget(this))
    , m_pCurSeal(nullptr)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    m_pTitle->setTitle(tr("印章元素"));
    m_pTitle->setColor(QColor(255, 0, 0));
    layout->addWidget(m_pTitle);
    m_pTree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pTree->setColumnCount(1);
    m_pTree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTree->setHeaderHidden(true);
    layout->addWidget(m_pTree);

    connect(m_pTree, &QTreeWidget::itemDoubleClicked, this, &mainPage::OnItemDoubleClicked);
    connect(m_pTree, &MyTreeWidget::itemOpened, this, &mainPage::OnItemDoubleClicked);
    connect(m_pTree, &QWidget::customContextMenuRequested, this, &mainPage::processTreeRightClick);
}

void mainPage::OnSubWindowActivated(CMyMdiSubWindow *window)
{
    // Old nodes point into the previous selection, so they go first, even when no window is
    // active.
    m_pTree->clear();
    PropertyBase::OnSubWindowActivated(window);
    if (!window)
        return;
    m_pCurSeal = nullptr;
    QGraphicsItem *item = window->getCurSelectSingleSeal();
    // Tested first so that a group shows its direct members, each with its own top node, instead
    // of itself. With nothing selected the cast gives null and the tree stays empty.
    if (auto *group = dynamic_cast<CZhuHeSeal *>(item)) {
        const QList<QGraphicsItem *> members = group->childItems();
        for (QGraphicsItem *member : members)
            addSealtoTreeWidget(member);
    } else if (item) {
        addSealtoTreeWidget(item);
    }
    m_pTree->expandAll();
}

// Items that are not seals, and kinds found in neither table, get no node. Drawing items get a
// single node; the other seals get a top node with 5 children for NameSet or 9 for FullSet.
void mainPage::addSealtoTreeWidget(QGraphicsItem *item)
{
    auto *seal = dynamic_cast<CSealBase *>(item);
    if (!seal)
        return;
    const SealNodeKind *sealNode = sealNodeKind(seal->iSealType);
    if (!sealNode) {
        const ItemNodeKind *itemNode = itemNodeKind(seal->iSealType);
        if (!itemNode)
            return;
        QString label;
        if (itemNode->label)
            label = tr(itemNode->label);
        else if (const CWenZi *run = seal->GetDiYiWenZiPtr())
            label = run->strText;
        addTopNode(seal, label, itemNode->page, QVariant::fromValue(seal), itemNode->icon);
        return;
    }
    // Carries the same page and run as the first run's child below, so clicking either has the
    // same effect.
    MyTreeWidgetItem *top = addTopNode(seal, tr(sealNode->label), PAGE_WENZI,
                                       QVariant::fromValue(seal->GetDiYiWenZiPtr()), sealNode->icon);
    // Both sets open with the frame and the first run and close with the icon, the
    // pattern lines and the code; the full set adds the other runs and the band.
    addChild(top, seal, tr("边框"), PAGE_KUANG, QVariant::fromValue(seal), QStringLiteral("kuang.png"));
    addRunChild(top, seal, seal->GetDiYiWenZiPtr(), QStringLiteral("T1.png"));
    if (sealNode->children == FullSet) {
        // A run the seal lacks still gets its child, labelled as empty and carrying a null
        // pointer, so the number of children depends on the set alone.
        addRunChild(top, seal, seal->GetDiErWenZiPtr(), QStringLiteral("T2.png"));
        addRunChild(top, seal, seal->GetDiSanWenZiPtr(), QStringLiteral("T3.png"));
        addRunChild(top, seal, seal->GetDiSiWenZiPtr(), QStringLiteral("T4.png"));
        addChild(top, seal, tr("转    轮"), PAGE_ZHUANLUN, QVariant::fromValue(seal->GetZhuanLunXianPtr()),
                 QStringLiteral("zhuanlun.png"));
    }
    addChild(top, seal, tr("图    符"), PAGE_ICON, QVariant::fromValue(seal), QStringLiteral("image.png"));
    addChild(top, seal, tr("纹    线"), PAGE_WENXIAN, QVariant::fromValue(seal), QStringLiteral("wenxian.png"));
    // This local copy serves the label and ends with the method; the node has to carry the pointer
    // from GetSealBianMaPtr instead.
    CBianMa code;
    seal->GetSealBianMa(code);
    addChild(top, seal, code.strText.isEmpty() ? tr("无") : code.strText, PAGE_BIANMA,
             QVariant::fromValue(seal->GetSealBianMaPtr()), QStringLiteral("bianma.png"));
}

// The tree takes ownership of the node; the returned pointer is for hanging children on it.
MyTreeWidgetItem *mainPage::addTopNode(CSealBase *seal, const QString &label, Property_Page page,
                                       const QVariant &value, const char *icon)
{
    MyTreeWidgetItem *top = createItem(seal, label, page, value);
    top->setData(0, Qt::DecorationRole, QIcon(kIconFolder + QLatin1String(icon)));
    m_pTree->addTopLevelItem(top);
    return top;
}

// The node has no owner until the caller adds it to the tree or to a parent. The page is stored as
// a QVariant and read back with toInt by the click handlers.
MyTreeWidgetItem *mainPage::createItem(CSealBase *seal, QString label, Property_Page page,
                                       QVariant value)
{
    auto *node = new MyTreeWidgetItem(seal, QStringList{label}, QTreeWidgetItem::Type);
    node->setProperty(QVariant::fromValue(page), value);
    return node;
}

// The parent owns the child from here on, so clearing the tree deletes both.
void mainPage::addChild(MyTreeWidgetItem *parent, CSealBase *seal, const QString &label,
                        Property_Page page, const QVariant &value, const QString &icon)
{
    MyTreeWidgetItem *child = createItem(seal, label, page, value);
    child->setData(0, Qt::DecorationRole, QIcon(kIconFolder + icon));
    parent->addChild(child);
}

void mainPage::addRunChild(MyTreeWidgetItem *parent, CSealBase *seal, CWenZi *run, const QString &icon)
{
    addChild(parent, seal, runLabel(run), PAGE_WENZI, QVariant::fromValue(run), icon);
}

// m_pCurSeal is set before the signal, so a directly connected slot already finds the clicked
// node's seal.
void mainPage::OnItemDoubleClicked(QTreeWidgetItem *pItem, int)
{
    auto *node = dynamic_cast<MyTreeWidgetItem *>(pItem);
    if (!node)
        return;
    m_pCurSeal = node->getSeal();
    emit ShowPropertyPage(Property_Page(node->page().toInt()), node->value());
}

// The position is in viewport coordinates, as itemAt expects; a click on empty space gives null
// and does nothing.
void mainPage::processTreeRightClick(QPoint pos)
{
    auto *node = dynamic_cast<MyTreeWidgetItem *>(m_pTree->itemAt(pos));
    if (!node)
        return;
    m_pCurSeal = node->getSeal();
    int page = node->page().toInt();
    // Text nodes lead to character fine-tuning with the same run pointer; other nodes open the
    // page a double click would. A seal's top node counts as a text node, but a stand-alone text
    // has PAGE_SINGLE_WENZI and is not redirected.
    if (page == PAGE_WENZI)
        page = PAGE_WENZI_WEITIAO;
    emit ShowPropertyPage(Property_Page(page), node->value());
}

void mainPage::forgetElements()
{
    PropertyBase::forgetElements();
    m_pCurSeal = nullptr;
}
