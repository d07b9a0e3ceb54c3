#ifndef EXPANDPANE1_H
#define EXPANDPANE1_H

#include <QAction>
#include <QToolBar>

#include "core/sealtypes.h"

// Drawing-item tool bar: fifteen kinds emit CreateObject, the picture item loadImgForSeal.
class ExpandPane1 : public QToolBar
{
    Q_OBJECT
public:
    ExpandPane1();

    // The sixteen actions in their order on the bar.
    QList<QAction *> paneActions();

signals:
    void CreateObject(SEAL_TYPE objID);
    void loadImgForSeal();

private slots:
    void OnShuiPXian();
    void OnChuiZXian();
    void OnXieXian();
    void OnHuXian();
    void OnYuan();
    void OnJuXingXian();
    void OnYuanJiaoJX();
    void OnQieJiaoJX();
    void OnSanJiaoXing();
    void OnLengXing();
    void OnShuiPWenZi();
    void OnHuanPWenZi();
    void OnRenYiWenZi();
    void OnWuStar();
    void OnTable();
    void OnImportImg();

private:
    void initToolBtnSignalSlot();

    QAction actShuiPXian, actChuiZXian, actXieXian, actHuXian, actYuan, actJuXingXian,
        actYuanJiaoJX, actQieJiaoJX, actSanJiaoXing, actLengXing, actShuiPWenZi, actHuanPWenZi,
        actRenYiWenZi, actWuStar, actTable, actImportImg;
};

#endif // EXPANDPANE1_H
