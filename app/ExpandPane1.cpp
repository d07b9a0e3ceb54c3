/*
 * Turns a click on one of sixteen tool-bar buttons into a request signal; the bar builds no
 * drawing item itself. The constructor walks a table that pairs each action with a tip and an icon
 * name, then wires the actions to one-line slots. Those slots emit CreateObject with a type code,
 * or loadImgForSeal for the picture entry, and the main window picks both signals up. A new kind
 * needs a table row, an entry in paneActions, a connection and a slot.
 */
#include "app/ExpandPane1.h"

#include <QIcon>

ExpandPane1::ExpandPane1()
    : QToolBar(nullptr)
{
    struct Row
    {
        QAction *action;
        // Source text, marked for extraction by QT_TR_NOOP but translated later through tr in the
        // loop.
        const char *tip;
        const char *icon;
    };
    // Row order is button order on the bar; paneActions repeats it by hand, so a move here must be
    // made there too.
    const Row rows[] = {
        {&actShuiPXian, QT_TR_NOOP("水平线"), "shuipingxianA"},
        {&actChuiZXian, QT_TR_NOOP("垂直线"), "chuizhixianA"},
        {&actXieXian, QT_TR_NOOP("斜线"), "xiexianAct"},
        {&actHuXian, QT_TR_NOOP("弧线"), "huxianAct"},
        {&actYuan, QT_TR_NOOP("圆"), "yuanXAct"},
        {&actJuXingXian, QT_TR_NOOP("矩形"), "juXAct"},
        {&actYuanJiaoJX, QT_TR_NOOP("圆角矩形"), "yuanJXAct"},
        {&actQieJiaoJX, QT_TR_NOOP("切角矩形"), "qieJXAct"},
        {&actSanJiaoXing, QT_TR_NOOP("三角形"), "sanJXAct"},
        {&actLengXing, QT_TR_NOOP("棱形"), "lengXXAct"},
        {&actShuiPWenZi, QT_TR_NOOP("水平文字"), "shuiPWenZiAct"},
        {&actHuanPWenZi, QT_TR_NOOP("环排文字"), "huanPaiWZAct"},
        {&actRenYiWenZi, QT_TR_NOOP("任意文字"), "renYiWZAct"},
        {&actWuStar, QT_TR_NOOP("五星"), "wuStarAct"},
        {&actTable, QT_TR_NOOP("表格"), "tableAct"},
        {&actImportImg, QT_TR_NOOP("从文件导入图像"), "importImgAct"},
    };
    for (const Row &row : rows) {
        // The name huxianAct becomes :/toolpane/rc/toolpane/huxianAct.png. QIcon raises no error
        // for a missing resource; the button then has no picture.
        row.action->setIcon(
            QIcon(QStringLiteral(":/toolpane/rc/toolpane/%1.png").arg(QLatin1String(row.icon))));
        row.action->setToolTip(tr(row.tip));
        // addAction does not take ownership; the actions are members and die with the bar.
        addAction(row.action);
    }
    setFloatable(true);
    setMovable(true);
    initToolBtnSignalSlot();
}

QList<QAction *> ExpandPane1::paneActions()
{
    // The pointers stay valid as long as the bar lives, and the caller must not delete them.
    return {&actShuiPXian, &actChuiZXian, &actXieXian, &actHuXian, &actYuan, &actJuXingXian,
            &actYuanJiaoJX, &actQieJiaoJX, &actSanJiaoXing, &actLengXing, &actShuiPWenZi,
            &actHuanPWenZi, &actRenYiWenZi, &actWuStar, &actTable, &actImportImg};
}

void ExpandPane1::initToolBtnSignalSlot()
{
    // triggered carries a checked flag that the slots leave out, which Qt allows for trailing
    // arguments.
    connect(&actShuiPXian, &QAction::triggered, this, &ExpandPane1::OnShuiPXian);
    connect(&actChuiZXian, &QAction::triggered, this, &ExpandPane1::OnChuiZXian);
    connect(&actXieXian, &QAction::triggered, this, &ExpandPane1::OnXieXian);
    connect(&actHuXian, &QAction::triggered, this, &ExpandPane1::OnHuXian);
    connect(&actYuan, &QAction::triggered, this, &ExpandPane1::OnYuan);
    connect(&actJuXingXian, &QAction::triggered, this, &ExpandPane1::OnJuXingXian);
    connect(&actYuanJiaoJX, &QAction::triggered, this, &ExpandPane1::OnYuanJiaoJX);
    connect(&actQieJiaoJX, &QAction::triggered, this, &ExpandPane1::OnQieJiaoJX);
    connect(&actSanJiaoXing, &QAction::triggered, this, &ExpandPane1::OnSanJiaoXing);
    connect(&actLengXing, &QAction::triggered, this, &ExpandPane1::OnLengXing);
    connect(&actShuiPWenZi, &QAction::triggered, this, &ExpandPane1::OnShuiPWenZi);
    connect(&actHuanPWenZi, &QAction::triggered, this, &ExpandPane1::OnHuanPWenZi);
    connect(&actRenYiWenZi, &QAction::triggered, this, &ExpandPane1::OnRenYiWenZi);
    connect(&actWuStar, &QAction::triggered, this, &ExpandPane1::OnWuStar);
    connect(&actTable, &QAction::triggered, this, &ExpandPane1::OnTable);
    connect(&actImportImg, &QAction::triggered, this, &ExpandPane1::OnImportImg);
}

void ExpandPane1::OnShuiPXian() { emit CreateObject(ST_SHUIPX); }
void ExpandPane1::OnChuiZXian() { emit CreateObject(ST_SHUZX); }
void ExpandPane1::OnXieXian() { emit CreateObject(ST_RENYX); }
void ExpandPane1::OnHuXian() { emit CreateObject(ST_HUX); }
void ExpandPane1::OnYuan() { emit CreateObject(ST_ELLIPSEX); }
void ExpandPane1::OnJuXingXian() { emit CreateObject(ST_JUXINX); }
void ExpandPane1::OnYuanJiaoJX() { emit CreateObject(ST_YUANJX); }
void ExpandPane1::OnQieJiaoJX() { emit CreateObject(ST_QIEJX); }
void ExpandPane1::OnSanJiaoXing() { emit CreateObject(ST_SANJX); }
void ExpandPane1::OnLengXing() { emit CreateObject(ST_LINGXX); }
void ExpandPane1::OnShuiPWenZi() { emit CreateObject(ST_SHUPWENZI); }
void ExpandPane1::OnHuanPWenZi() { emit CreateObject(ST_HUANPWENZI); }
void ExpandPane1::OnRenYiWenZi() { emit CreateObject(ST_RENYWENZI); }
void ExpandPane1::OnWuStar() { emit CreateObject(ST_STARX); }
void ExpandPane1::OnTable() { emit CreateObject(ST_TABLE); }
// The picture entry carries no type code, so the receiver takes a separate path from CreateObject.
void ExpandPane1::OnImportImg() { emit loadImgForSeal(); }
