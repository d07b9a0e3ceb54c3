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
#include <QVBoxLayout>

namespace {

const QString kIconFolder = QStringLiteral(":/propertyWin/rc/propertyWin/");

QString runLabel(const CWenZi *run)
{
    if (!run || run->strText.isEmpty())
        return QCoreApplication::translate("mainPage", "无");
    return run->strText;
}

} // namespace

MyTreeWidgetItem::MyTreeWidgetItem(CSealBase *seal, const QStringList &strings, int type)
    : QObject(nullptr)
    , QTreeWidgetItem(strings, type)
    , m_pSeal(seal)
    , m_textColor(0, 128, 255)
{
    setForeground(0, QBrush(m_textColor, Qt::SolidPattern));
}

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
    connect(m_pTree, &QWidget::customContextMenuRequested, this, &mainPage::processTreeRightClick);
}

void mainPage::OnSubWindowActivated(CMyMdiSubWindow *window)
{
    m_pTree->clear();
    PropertyBase::OnSubWindowActivated(window);
    if (!window)
        return;
    m_pCurSeal = nullptr;
    QGraphicsItem *item = window->getCurSelectSingleSeal();
    if (auto *group = dynamic_cast<CZhuHeSeal *>(item)) {
        const QList<QGraphicsItem *> members = group->childItems();
        for (QGraphicsItem *member : members)
            addSealtoTreeWidget(member);
    } else if (item) {
        addSealtoTreeWidget(item);
    }
    m_pTree->expandAll();
}

void mainPage::addSealtoTreeWidget(QGraphicsItem *item)
{
    auto *seal = dynamic_cast<CSealBase *>(item);
    if (!seal)
        return;

    enum Children { None, NameSet, FullSet };
    QString label;
    QString icon;
    Property_Page page = PAGE_WENZI;
    QVariant value;
    Children children = FullSet;
    const int kind = seal->iSealType;
    if (kind >= 1 && kind <= 10) {
        label = tr("人名印章");
        icon = QStringLiteral("nameSeal.png");
        children = NameSet;
    } else if (kind == 11 || kind == 33) {
        label = tr("三角形印章");
        icon = QStringLiteral("TrianglSeal.png");
    } else if (kind == 12 || kind == 34) {
        label = tr("棱形印章");
        icon = QStringLiteral("lengSeal.png");
    } else if ((kind >= 13 && kind <= 16) || (kind >= 30 && kind <= 32)) {
        label = tr("方形印章");
        icon = QStringLiteral("FangSeal.png");
    } else if ((kind >= 17 && kind <= 24) || kind == 29) {
        label = tr("圆形印章");
        icon = QStringLiteral("yuanSeal.png");
    } else {
        children = None;
        value = QVariant::fromValue(seal);
        switch (kind) {
        case 25:
            label = tr("水平线");
            icon = QStringLiteral("shuiPingXian.png");
            page = PAGE_HORIZ_LINE;
            break;
        case 26:
            label = tr("垂直线");
            icon = QStringLiteral("chuixian.png");
            page = PAGE_VER_LINE;
            break;
        case 27:
            label = tr("斜  线");
            icon = QStringLiteral("xiexian.png");
            page = PAGE_RENYI_LINE;
            break;
        case 28:
            label = tr("弧  线");
            icon = QStringLiteral("arc.png");
            page = PAGE_HU_LINE;
            break;
        case 35:
        case 36:
        case 37: {
            const CWenZi *run = seal->GetDiYiWenZiPtr();
            label = run ? run->strText : QString();
            icon = QStringLiteral("WenZi.png");
            page = PAGE_SINGLE_WENZI;
            break;
        }
        case 38:
            label = tr("五  星");
            icon = QStringLiteral("image.png");
            page = PAGE_STAR;
            break;
        case 39:
            label = tr("表  格");
            icon = QStringLiteral("table.png");
            page = PAGE_TABLE;
            break;
        case 40:
            label = tr("图  符");
            icon = QStringLiteral("image.png");
            page = PAGE_IMAGE_SEAL;
            break;
        default:
            return;
        }
    }
    if (children != None)
        value = QVariant::fromValue(seal->GetDiYiWenZiPtr());

    MyTreeWidgetItem *top = createItem(seal, label, page, value);
    top->setData(0, Qt::DecorationRole, QIcon(kIconFolder + icon));
    m_pTree->addTopLevelItem(top);

    if (children == None)
        return;
    // Both sets open with the frame and the first run and close with the icon, the
    // pattern lines and the code; the full set adds the other runs and the band.
    addChild(top, seal, tr("边框"), PAGE_KUANG, QVariant::fromValue(seal), QStringLiteral("kuang.png"));
    addRunChild(top, seal, seal->GetDiYiWenZiPtr(), QStringLiteral("T1.png"));
    if (children == FullSet) {
        addRunChild(top, seal, seal->GetDiErWenZiPtr(), QStringLiteral("T2.png"));
        addRunChild(top, seal, seal->GetDiSanWenZiPtr(), QStringLiteral("T3.png"));
        addRunChild(top, seal, seal->GetDiSiWenZiPtr(), QStringLiteral("T4.png"));
        addChild(top, seal, tr("转    轮"), PAGE_ZHUANLUN, QVariant::fromValue(seal->GetZhuanLunXianPtr()),
                 QStringLiteral("zhuanlun.png"));
    }
    addChild(top, seal, tr("图    符"), PAGE_ICON, QVariant::fromValue(seal), QStringLiteral("image.png"));
    addChild(top, seal, tr("纹    线"), PAGE_WENXIAN, QVariant::fromValue(seal), QStringLiteral("wenxian.png"));
    CBianMa code;
    seal->GetSealBianMa(code);
    addChild(top, seal, code.strText.isEmpty() ? tr("无") : code.strText, PAGE_BIANMA,
             QVariant::fromValue(seal->GetSealBianMaPtr()), QStringLiteral("bianma.png"));
}

MyTreeWidgetItem *mainPage::createItem(CSealBase *seal, QString label, Property_Page page,
                                       QVariant value)
{
    auto *node = new MyTreeWidgetItem(seal, QStringList{label}, QTreeWidgetItem::Type);
    node->setProperty(QVariant::fromValue(page), value);
    return node;
}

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

void mainPage::OnItemDoubleClicked(QTreeWidgetItem *pItem, int)
{
    auto *node = dynamic_cast<MyTreeWidgetItem *>(pItem);
    if (!node)
        return;
    m_pCurSeal = node->getSeal();
    emit ShowPropertyPage(Property_Page(node->page().toInt()), node->value());
}

void mainPage::processTreeRightClick(QPoint pos)
{
    auto *node = dynamic_cast<MyTreeWidgetItem *>(m_pTree->itemAt(pos));
    if (!node)
        return;
    m_pCurSeal = node->getSeal();
    int page = node->page().toInt();
    if (page == PAGE_WENZI)
        page = PAGE_WENZI_WEITIAO;
    emit ShowPropertyPage(Property_Page(page), node->value());
}

void mainPage::forgetElements()
{
    PropertyBase::forgetElements();
    m_pCurSeal = nullptr;
}
